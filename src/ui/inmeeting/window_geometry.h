// The arithmetic of the meeting windows. All in device pixels.
#pragma once

#include <windows.h>

#include "hv/geometry.h"

namespace in_meeting {

// More than the trembling of a hand at rest.
bool HasPointerMoved(POINT from, POINT to);

// Windows sizes a maximised window for the primary monitor, which may be too large for another.
// Answers the size that a pending change is allowed.
SIZE LimitMaximizedSize(SIZE pending, const RECT& maximized);

// At the middle of the screen's top edge, even when it is the wider of the two.
POINT PlaceShareToolbar(int screen_width, int toolbar_width);

}  // namespace in_meeting
