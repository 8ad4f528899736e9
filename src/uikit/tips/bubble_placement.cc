#include "uikit/tips/bubble_placement.h"

#include <algorithm>

namespace {

constexpr int kGap = 3;

}  // namespace

POINT ArrowTarget(const RECT& anchor, bool up) {
  return {anchor.left + hv::Width(anchor) / 2, up ? anchor.bottom : anchor.top};
}

RECT PlaceAtArrowTarget(SIZE bubble, POINT target, bool up) {
  const LONG top = up ? target.y + kGap : target.y - bubble.cy - kGap;
  return hv::MakeRect({target.x - bubble.cx / 2, top}, bubble);
}

int RoomAtArrowTarget(POINT target, bool up, const RECT& bounds) {
  const LONG near_edge = up ? target.y + kGap : target.y - kGap;
  if (near_edge < bounds.top || near_edge > bounds.bottom) return 0;
  return up ? bounds.bottom - near_edge : near_edge - bounds.top;
}

RECT ShiftInto(const RECT& rect, const RECT& bounds) {
  const SIZE size = hv::SizeOf(rect);
  return hv::MakeRect({std::min(std::max(rect.left, bounds.left), bounds.right - size.cx),
                       std::min(std::max(rect.top, bounds.top), bounds.bottom - size.cy)},
                      size);
}
