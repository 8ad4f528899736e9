// The arithmetic of the meeting windows. All in device pixels.
#pragma once

#include <windows.h>

#include "hv/geometry.h"

namespace in_meeting {

// More than the trembling of a hand at rest.
bool HasPointerMoved(POINT from, POINT to);

// Windows sizes a maximised window for the primary monitor, which may be too large for another.
// This cuts the pending change down to the work area of the monitor that it is on.
void KeepMaximizedOnMonitor(WINDOWPOS& pending, const hv::Insets& border_insets);

// At the middle of the screen's top edge, even when it is the wider of the two.
POINT PlaceShareToolbar(int screen_width, int toolbar_width);

// While the user shares, the chat's bullets lie at the left edge of the monitor, their window's
// bottom 120 pixels above the monitor's, clear of a task bar.
POINT PlaceSharingBullets(const RECT& monitor, SIZE window);

}  // namespace in_meeting
