#include "ui/inmeeting/window_geometry.h"

#include <cstdlib>

namespace in_meeting {

bool HasPointerMoved(POINT from, POINT to) {
  constexpr int kTremble = 2;
  return std::abs(to.x - from.x) > kTremble || std::abs(to.y - from.y) > kTremble;
}

SIZE LimitMaximizedSize(SIZE pending, const RECT& maximized) {
  constexpr int kTolerance = 20;
  const SIZE limit = hv::SizeOf(maximized);
  const bool too_large = pending.cx > limit.cx + kTolerance || pending.cy > limit.cy + kTolerance;
  return too_large ? limit : pending;
}

POINT PlaceShareToolbar(int screen_width, int toolbar_width) {
  return {(screen_width - toolbar_width) / 2, 0};
}

}  // namespace in_meeting
