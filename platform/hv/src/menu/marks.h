#pragma once

#include "hv/geometry.h"
#include "xvisor/canvas.h"

namespace hv {

enum class Mark { kCheck, kChevronLeft, kChevronRight, kChevronDown };

// The logical side of the square that a mark is drawn in.
inline constexpr int kMarkSize = 16;

// That square, centred vertically at the left or the right edge of `area`.
RECT LeadingMarkBox(const RECT& area);
RECT TrailingMarkBox(const RECT& area);

void DrawMark(xvisor::Canvas& canvas, Mark mark, const RECT& box, Color color);

}  // namespace hv
