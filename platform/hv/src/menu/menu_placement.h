#pragma once

#include "hv/menu.h"

namespace hv {

// The top left corner of a menu's body. One that is larger than `work_area` starts at its corner.
POINT PlaceMenu(SIZE body, const RECT& anchor, MenuPlacement placement, const RECT& work_area);

// Where a menu that opens centred on a toolbar's button may lie: the work area, narrowed across to
// the window of the toolbar when the body fits in that, so the menu stays over its window.
RECT CenteredMenuArea(SIZE body, const RECT& work_area, const RECT& window);

}  // namespace hv
