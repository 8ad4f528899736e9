/*
 * Builds a window from a skin and its params, shows or hides it, and ties its close button to
 * Close. LoadWindow has to run before ShowWnd, which logs an error and returns without a window.
 */
#include "ui/update/update_window_view.h"

#include "contract/update.h"
#include "uikit/helper/hv_helper_func.h"
#include "util/log.h"

void UpdateWindowView::ShowWnd(bool show) {
  const hv::Ref<IHVWin> own = window();
  if (!own) {
    ORVANE_LOG(Error) << "update_view_wnd_ is nullptr.";
    return;
  }
  // Before Show, so that the window is already centred when it appears.
  hv::helper::CenterWindow(own);
  own->Show(show ? SW_SHOW : SW_HIDE);
}

hv::Ref<IHVFrame> UpdateWindowView::LoadWindow(std::wstring_view skin, const Variant& params) {
  const auto own = LoadSkin<IHVStandardWin>(skin, nullptr);
  // An empty path leaves the skin's own image in place.
  if (const std::wstring logo = params.GetWStr(contract::update::kLogoPath); !logo.empty()) {
    SetChildImagePath(own, L"GuideImage", logo);
  }
  own->SetTitle(params.GetWStr(contract::update::kAppName));
  own->BringToTop();
  return root_frame();
}

void UpdateWindowView::OnActivate() {
  OnClick(L"closebutton", [this] { window()->Close(0); });
}
