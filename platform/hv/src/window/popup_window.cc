#include "window/popup_window.h"

#include "core/registry.h"

namespace hv {
namespace {

const KindRegistration kPopup = RegisterKind<PopupWindow, IHVPopupWin>("popup");

}  // namespace

PopupWindow::PopupWindow() { SetToolWindow(true); }

bool PopupWindow::ApplyAttribute(const Attribute& attribute) {
  if (!attribute.Is("auto-hide")) return Window::ApplyAttribute(attribute);
  auto_hide_ = attribute.AsBool();
  return true;
}

bool PopupWindow::OnPressOutside(POINT /*screen_point*/) {
  OnAbandoned();
  return false;
}

bool PopupWindow::DismissByEscape() {
  if (!auto_hide_) return false;
  OnAbandoned();
  return true;
}

void PopupWindow::OnAbandoned() {
  if (!auto_hide_) return;
  self()->SetHidden(true);
  FireEvent(event::kPopupAutoHidden);
}

}  // namespace hv
