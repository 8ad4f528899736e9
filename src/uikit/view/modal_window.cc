#include "uikit/view/modal_window.h"

#include "util/log.h"

void RunViewModal(AppBaseView& view, std::string_view complaint) {
  const auto window = view.window();
  if (!window) {
    ORVANE_LOG(Error) << complaint;
    return;
  }
  // The view may be closed from inside the run.
  const auto alive = view.shared_from_this();
  window->RunModal(view.parent_frame() ? view.parent_frame()->GetHwnd() : nullptr);
}
