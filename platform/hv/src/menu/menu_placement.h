#pragma once

#include "hv/menu.h"

namespace hv {

// The top left corner of a menu's body. One that is larger than `work_area` starts at its corner.
POINT PlaceMenu(SIZE body, const RECT& anchor, MenuPlacement placement, const RECT& work_area);

}  // namespace hv
