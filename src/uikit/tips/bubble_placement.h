// Where a bubble lies. All is in device pixels, on the screen.
#pragma once

#include "hv/geometry.h"

// The middle of the anchor's bottom edge for an arrow that points up, else of its top edge.
POINT ArrowTarget(const RECT& anchor, bool up);

// Centred on `target` and a little away from it: below for an arrow that points up, else above.
RECT PlaceAtArrowTarget(SIZE bubble, POINT target, bool up);

// How tall a bubble placed so may be and still lie within `bounds` from top to bottom; 0 where it
// has no room. A taller one, shifted in, would lie over what its arrow points at.
int RoomAtArrowTarget(POINT target, bool up, const RECT& bounds);

// What is too large for `bounds` ends flush with their right or bottom edge.
RECT ShiftInto(const RECT& rect, const RECT& bounds);
