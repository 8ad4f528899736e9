#pragma once

#include "uikit/render/draw_primitive.h"

// An outline for a picture of that size, and a square in its middle whose colour changes with every
// call. They show where video is drawn, and whether it still is.
DrawList NextDebugMarks(SIZE size);
