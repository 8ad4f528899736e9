#include "uikit/tips/bubble_placement.h"

#include <algorithm>

POINT ArrowTarget(const RECT& anchor, bool up) {
  return {anchor.left + hv::Width(anchor) / 2, up ? anchor.bottom : anchor.top};
}

RECT PlaceAtArrowTarget(SIZE bubble, POINT target, bool up) {
  constexpr int kGap = 3;
  const LONG top = up ? target.y + kGap : target.y - bubble.cy - kGap;
  return hv::MakeRect({target.x - bubble.cx / 2, top}, bubble);
}

bool FitsAtArrowTarget(SIZE bubble, POINT target, bool up, const RECT& bounds) {
  const RECT rect = PlaceAtArrowTarget(bubble, target, up);
  return rect.top >= bounds.top && rect.bottom <= bounds.bottom;
}

RECT ShiftInto(const RECT& rect, const RECT& bounds) {
  const SIZE size = hv::SizeOf(rect);
  return hv::MakeRect({std::min(std::max(rect.left, bounds.left), bounds.right - size.cx),
                       std::min(std::max(rect.top, bounds.top), bounds.bottom - size.cy)},
                      size);
}
