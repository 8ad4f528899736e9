#pragma once

#include <windows.h>

#include "hv/menu.h"

namespace uikit {

// The point under a button, in device pixels, at which a drop-down menu opens: `indent` right of
// the button's left edge and `overlap` above its foot, both given in logical units and scaled.
RECT MenuAnchorBelow(const RECT& button_screen_rect, int indent, int overlap, float scale);

// Opens `menu` under `button` so, at the display's scale.
void PopupBelowButton(IHVMenu* menu, IHVFrame* button, int indent, int overlap);

}  // namespace uikit
