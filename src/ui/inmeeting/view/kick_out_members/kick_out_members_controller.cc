/*
 * Maps the page's show and close commands to one window, made on demand; other actions are
 * ignored.
 */
#include "ui/inmeeting/view/kick_out_members/kick_out_members_controller.h"

#include "contract/kick_out.h"
#include "contract/pages.h"
#include "ui/controller/page_route.h"
#include "ui/inmeeting/view/kick_out_members/kick_out_members_view.h"
#include "util/log.h"

namespace {

const PageRoute<KickOutMembersController> kRoute(contract::page::kKickOut);

}  // namespace

KickOutMembersController::~KickOutMembersController() {
  if (view_) view_->Dispose();
}

void KickOutMembersController::Call(std::string_view action, framework::Variant params) {
  ORVANE_LOG(Trace) << "action: " << action;
  if (action == contract::command::kClose || action == contract::kick_out::kCloseWindow) {
    // view_ is emptied before Dispose runs, so a close that arrives during it finds nothing to
    // dispose of again.
    if (const auto view = std::exchange(view_, nullptr)) view->Dispose();
    return;
  }
  if (action != contract::command::kShow) return;
  // This copy keeps the view alive if a close during Init empties view_.
  auto view = view_;
  // A view that has lost its frame is replaced by a new one.
  if (!view || !view->root_frame()) {
    view_ = view =
        MakeView<KickOutMembersView>(orvane::GetAppViewModel(contract::kick_out::kModelId));
    view->Init({}, nullptr);
  }
  // The model's first values may have closed it already.
  if (view_ == view) view->Show(params);
}
