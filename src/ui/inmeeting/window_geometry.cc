/*
 * Works out places and sizes for the meeting windows without moving a window itself; the functions
 * stand alone, and only KeepMaximizedOnMonitor changes its argument.
 */
#include "ui/inmeeting/window_geometry.h"

#include <cstdlib>

#include "uikit/helper/monitors.h"
#include "util/log.h"

namespace in_meeting {

// Each axis is judged alone: a move by 2 on both does not count, one by 3 on either does.
bool HasPointerMoved(POINT from, POINT to) {
  constexpr int kTremble = 2;
  return std::abs(to.x - from.x) > kTremble || std::abs(to.y - from.y) > kTremble;
}

void KeepMaximizedOnMonitor(WINDOWPOS& pending, const hv::Insets& border_insets) {
  const RECT rect = hv::MakeRect({pending.x, pending.y}, {pending.cx, pending.cy});
  if (IsRectEmpty(&rect) || hv::helper::IsRectOnPrimaryMonitor(rect)) return;

  const RECT maximized = hv::Inflate(hv::helper::GetWorkAreaFromRect(rect), border_insets);
  const SIZE limit = hv::SizeOf(maximized);
  ORVANE_LOG(Trace) << "rect.Width() = " << pending.cx << " rect.Height() = " << pending.cy
                    << " maximize_rect.left = " << maximized.left
                    << " maximize_rect.top = " << maximized.top
                    << " maximize_rect.Width() = " << limit.cx
                    << " maximize_rect.Height() = " << limit.cy;
  constexpr int kTolerance = 20;
  // Either dimension more than 20 over the limit cuts both: at a limit of 1296 by 1000, a width of
  // 1316 stays and 1317 is cut.
  if (pending.cx <= limit.cx + kTolerance && pending.cy <= limit.cy + kTolerance) return;
  pending.cx = limit.cx;
  pending.cy = limit.cy;
}

POINT PlaceShareToolbar(int screen_width, int toolbar_width) {
  return {(screen_width - toolbar_width) / 2, 0};
}

// A monitor bottom of 1080 and a window 200 high give y = 760.
POINT PlaceSharingBullets(const RECT& monitor, SIZE window) {
  constexpr int kAboveBottom = 120;
  return {monitor.left, monitor.bottom - window.cy - kAboveBottom};
}

}  // namespace in_meeting
