/*
 * Shows a view's main frame as a window, modally or not. CreateMainWnd loads the frame into
 * main_wnd_, and the show methods reach it through StandardWindow, doing nothing when that is
 * empty.
 */
#include "uikit/view/hv_ui_view.h"

#include "uikit/helper/hv_helper_func.h"
#include "util/log.h"

void HVUIView::DoModal() {
  // Closing the window during the run may drop the last other reference to this view.
  const auto alive = shared_from_this();
  const HWND owner = parent_frame() ? parent_frame()->GetHwnd() : nullptr;
  if (const auto window = StandardWindow()) window->RunModal(owner);
}

void HVUIView::DoModal(Variant /*params*/) {
  const auto alive = shared_from_this();
  if (const auto window = StandardWindow()) window->RunModal(nullptr);
}

bool HVUIView::Show(const Variant& /*params*/) {
  const auto window = StandardWindow();
  if (!window) return false;
  hv::helper::CenterWindow(window);
  window->Show(SW_SHOW);
  window->BringToTop();
  return false;
}

hv::Ref<IHVFrame> HVUIView::CreateMainWnd(std::wstring_view skin, IHVElement* parent) {
  // A destroyed frame is loaded anew rather than answered again.
  if (!main_wnd_ || main_wnd_->IsDestroyed()) main_wnd_ = LoadSkin(skin, parent);
  return main_wnd_;
}

hv::Ref<IHVStandardWin> HVUIView::StandardWindow() const {
  if (!main_wnd_) ORVANE_LOG(Error) << "main_wnd_ is nullptr.";
  return ATL::QueryAs<IHVStandardWin>(main_wnd_.Get());
}
