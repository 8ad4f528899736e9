#pragma once

#include <windows.h>

#include <span>
#include <vector>

#include "hv/frame.h"
#include "hv/window.h"

namespace uikit {

// Where a toast of `size` lies over `area`, a window on the `screen`: across the middle, and at
// the middle's height when that covers none of `controls`, else at the nearest height that covers
// none and lies inside `area`. A toast says what happened, and must leave the field or link that
// the user turns to next in view. A window full of controls has it just below, or else just
// above, where the screen has room; failing that, it lies in the middle.
POINT PlaceToast(const RECT& area, SIZE size, std::span<const RECT> controls, const RECT& screen);

// Moves `toast` over `parent` where PlaceToast says, on the parent's screen: a toast of one line
// and one of several alike.
void PlaceToastOver(IHVWin* toast, IHVWin* parent);

// The screen rectangles of what takes clicks or the keyboard in `root` and its children, as they
// show.
std::vector<RECT> ShownControls(IHVFrame* root);

}  // namespace uikit
