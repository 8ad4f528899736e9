#include "uikit/control/menu_anchor.h"

#include "hv/dpi.h"
#include "hv/frame.h"

namespace uikit {

RECT MenuAnchorBelow(const RECT& button_screen_rect, int indent, int overlap, float scale) {
  const int x = button_screen_rect.left + hv::dpi::Scaled(indent, scale);
  const int y = button_screen_rect.bottom - hv::dpi::Scaled(overlap, scale);
  return {x, y, x, y};
}

void PopupBelowButton(IHVMenu* menu, IHVFrame* button, int indent, int overlap) {
  if (!menu || !button) return;
  menu->PopupAt(button,
                MenuAnchorBelow(button->GetScreenRect(), indent, overlap, hv::dpi::GetDPIScale()),
                hv::MenuPlacement::kBelow);
}

}  // namespace uikit
