/*
 * Keeps a pop-up beside its anchor and hides an auto-hiding one when it is abandoned. PlaceBeside
 * records the anchor, and later size changes place the window by it again. Escape and a press
 * outside both end in OnAbandoned.
 */
#include "window/popup_window.h"

#include "core/registry.h"
#include "menu/menu_placement.h"
#include "window/screen.h"

namespace hv {
namespace {

const KindRegistration kPopup = RegisterKind<PopupWindow, IHVPopupWin>("popup");

}  // namespace

PopupWindow::PopupWindow() { SetToolWindow(true); }

void PopupWindow::PlaceBeside(const RECT& anchor, MenuPlacement placement) {
  anchor_ = Anchor{anchor, placement};
  PlaceByAnchor();
}

void PopupWindow::HandleMessage(Message& message) {
  Window::HandleMessage(message);
  // Only the window's own size change counts, not one sent by another element.
  if (anchor_ && message.id == MessageId::kSizeChanged && From(message.sender) == this) {
    PlaceByAnchor();
  }
}

void PopupWindow::PlaceByAnchor() {
  const RECT work_area =
      WorkAreaOf(MonitorFromPoint(CenterOf(anchor_->rect), MONITOR_DEFAULTTONEAREST));
  CDPIScaleIgnoreHelper device_pixels;
  // The body without its band is what lines up with the anchor, so the band is subtracted again
  // below: a corner at x 100 with a left band of 8 puts the window at 92.
  const RECT body = Deflate(GetRect(), band());
  const POINT corner = PlaceMenu(SizeOf(body), anchor_->rect, anchor_->placement, work_area);
  SetPosition({corner.x - band().left, corner.y - band().top});
}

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
