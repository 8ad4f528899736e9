#pragma once

#include "hv/geometry.h"

// Where windows go on the screen, in device pixels.
namespace hv {

RECT WorkAreaOf(HMONITOR monitor);
bool IsFullScreen(const RECT& rect);

// What is too large for `area` keeps its top left corner inside.
RECT KeepInside(const RECT& rect, const RECT& area);
RECT CenterInside(SIZE size, const RECT& area);

// HTLEFT, HTTOPRIGHT and the like for a point within `reach` of the outline of `body`, on either
// side of it; else HTCLIENT.
int HitTestBorder(const RECT& body, POINT point, int reach);

}  // namespace hv
