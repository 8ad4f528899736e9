#include "uikit/element/custom_window.h"

namespace uikit {

CustomPopupWin::CustomPopupWin() : CustomPopupWin(hv::Make<IHVPopupWin>()) {}

CustomStandardWin::CustomStandardWin() : CustomPopupWin(hv::Make<IHVStandardWin>()) {}

// IHVWin
HRESULT CustomPopupWin::CreateNative(HWND owner, DWORD style, DWORD ex_style,
                                     std::wstring_view name, const RECT& rect) {
  return InnerAs<IHVWin>()->CreateNative(owner, style, ex_style, name, rect);
}
void CustomPopupWin::Center() { InnerAs<IHVWin>()->Center(); }
void CustomPopupWin::BringToTop() { InnerAs<IHVWin>()->BringToTop(); }
void CustomPopupWin::Raise() { InnerAs<IHVWin>()->Raise(); }
void CustomPopupWin::PlaceBelow(HWND other) { InnerAs<IHVWin>()->PlaceBelow(other); }
void CustomPopupWin::RaiseBeneathOwnWindows() { InnerAs<IHVWin>()->RaiseBeneathOwnWindows(); }
void CustomPopupWin::Activate() { InnerAs<IHVWin>()->Activate(); }
void CustomPopupWin::ShowBelow(HWND other) { InnerAs<IHVWin>()->ShowBelow(other); }
int CustomPopupWin::RunModal(HWND owner) { return InnerAs<IHVWin>()->RunModal(owner); }
void CustomPopupWin::Close(int code) { InnerAs<IHVWin>()->Close(code); }
void CustomPopupWin::SetTitle(std::wstring_view title) { InnerAs<IHVWin>()->SetTitle(title); }
std::wstring CustomPopupWin::GetTitle() { return InnerAs<IHVWin>()->GetTitle(); }
void CustomPopupWin::SetTopMost(bool top_most) { InnerAs<IHVWin>()->SetTopMost(top_most); }
bool CustomPopupWin::IsTopMost() { return InnerAs<IHVWin>()->IsTopMost(); }
void CustomPopupWin::ModifyStyle(DWORD remove, DWORD add) {
  InnerAs<IHVWin>()->ModifyStyle(remove, add);
}
void CustomPopupWin::ModifyExStyle(DWORD remove, DWORD add) {
  InnerAs<IHVWin>()->ModifyExStyle(remove, add);
}
void CustomPopupWin::SetFixedPosition(bool fixed) { InnerAs<IHVWin>()->SetFixedPosition(fixed); }
bool CustomPopupWin::IsFixedPosition() { return InnerAs<IHVWin>()->IsFixedPosition(); }
void CustomPopupWin::SetFixedSize(bool fixed) { InnerAs<IHVWin>()->SetFixedSize(fixed); }
void CustomPopupWin::SetToolWindow(bool tool_window) {
  InnerAs<IHVWin>()->SetToolWindow(tool_window);
}
void CustomPopupWin::SetBorderInsets(const hv::Insets& insets) {
  InnerAs<IHVWin>()->SetBorderInsets(insets);
}
hv::Insets CustomPopupWin::GetBorderInsets() { return InnerAs<IHVWin>()->GetBorderInsets(); }
void CustomPopupWin::SetShadowImage(IHVDrawing* drawing) {
  InnerAs<IHVWin>()->SetShadowImage(drawing);
}
void CustomPopupWin::SetPerPixelAlpha(bool per_pixel_alpha) {
  InnerAs<IHVWin>()->SetPerPixelAlpha(per_pixel_alpha);
}
void CustomPopupWin::SetInputOverlay(bool overlay) { InnerAs<IHVWin>()->SetInputOverlay(overlay); }
void CustomPopupWin::SetClickThrough(bool click_through) {
  InnerAs<IHVWin>()->SetClickThrough(click_through);
}
void CustomPopupWin::SetNoActivate(bool no_activate) {
  InnerAs<IHVWin>()->SetNoActivate(no_activate);
}
void CustomPopupWin::AddHotKey(UINT key) { InnerAs<IHVWin>()->AddHotKey(key); }
void CustomPopupWin::Maximize() { InnerAs<IHVWin>()->Maximize(); }
void CustomPopupWin::Minimize() { InnerAs<IHVWin>()->Minimize(); }
void CustomPopupWin::Restore() { InnerAs<IHVWin>()->Restore(); }
hv::WindowState CustomPopupWin::GetWindowState() { return InnerAs<IHVWin>()->GetWindowState(); }
void CustomPopupWin::SetFullScreen(bool full_screen) {
  InnerAs<IHVWin>()->SetFullScreen(full_screen);
}
bool CustomPopupWin::IsFullScreen() { return InnerAs<IHVWin>()->IsFullScreen(); }

// IHVPopupWin
void CustomPopupWin::SetAutoHide(bool auto_hide) { InnerAs<IHVPopupWin>()->SetAutoHide(auto_hide); }
void CustomPopupWin::PlaceBeside(const RECT& anchor, hv::MenuPlacement placement) {
  InnerAs<IHVPopupWin>()->PlaceBeside(anchor, placement);
}

}  // namespace uikit
