/*
 * Opens a window below an anchor or at the pointer, placing it so that its visible body, not its
 * shadow, meets that point.
 */
#include "ui/inmeeting/view/inmeeting_status/drop_down.h"

#include "uikit/view/topmost_windows.h"

namespace {

POINT BodyOrigin(IHVFrame* anchor, int reach) {
  // A missing anchor and one without an area both end up at the pointer.
  const RECT rect = anchor ? anchor->GetScreenRect() : RECT{};
  if (!hv::IsEmpty(rect)) return {rect.right - hv::dpi::Scale(reach), rect.bottom};
  return hv::CursorPosition();
}

}  // namespace

void ShowDropDown(IHVWin* window, IHVFrame* anchor, int reach) {
  if (!window) return;
  const CDPIScaleIgnoreHelper device_pixels;
  const hv::Insets shadow = window->GetBorderInsets();
  // A body due at (500, 40) with a shadow of 8 on the left and 6 on top puts the window at (492,
  // 34).
  window->SetPosition(BodyOrigin(anchor, reach) - POINT{shadow.left, shadow.top});
  window->Show(SW_SHOW);
  BringFrameWindowToTop(window);
  window->SetFocus();
}
