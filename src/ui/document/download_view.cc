/*
 * Shows one waiting window shared by its callers: the controller keeps only a weak pointer, so
 * their shared pointers decide how long it lives.
 */
#include "ui/document/download_view.h"

#include "basalt/never_destroyed.h"

void DownloadView::Show() {
  if (const auto window = this->window()) window->Show(SW_SHOW);
}

hv::Ref<IHVFrame> DownloadView::BuildFrame(IHVFrame* /*host*/, const Variant& /*params*/) {
  if (root_frame()) return root_frame();
  const auto window =
      LoadSkin<IHVStandardWin>(L"platformxtml:documentWnd.xml|documentLoadingWnd", nullptr);
  if (!window) return {};
  // Takes away the system menu, the sizing border and the minimize and maximize buttons.
  window->ModifyStyle(WS_SYSMENU | WS_THICKFRAME | WS_MINIMIZEBOX | WS_MAXIMIZEBOX, 0);
  window->Center();
  return root_frame();
}

DownloadController& DownloadController::GetInstance() {
  static basalt::NeverDestroyed<DownloadController> controller;
  return *controller;
}

std::shared_ptr<DownloadView> DownloadController::GetDownloadView() {
  // Once the last holder is gone the lock gives null, and a new view is made.
  if (auto view = view_.lock()) return view;
  auto view = MakeView<DownloadView>(nullptr);
  view->Init({}, nullptr);
  view_ = view;
  return view;
}
