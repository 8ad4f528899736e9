/*
 * Works out window rectangles within a monitor's area and sorts points near a window's outline
 * into resize codes. CenterInside goes through KeepInside, so both treat oversized windows alike.
 */
#include "window/screen.h"

#include <algorithm>

namespace hv {
namespace {

enum Zone { kNear, kMiddle, kFar };

Zone ZoneOf(int position, int start, int end, int reach) {
  // The near zone wins where both overlap: from 0 to 20 with reach 15, position 10 is near.
  if (position < start + reach) return kNear;
  return position >= end - reach ? kFar : kMiddle;
}

}  // namespace

RECT WorkAreaOf(HMONITOR monitor) {
  MONITORINFO info = {.cbSize = sizeof(MONITORINFO)};
  if (GetMonitorInfoW(monitor, &info)) return info.rcWork;
  // Falls back to the whole primary screen if the monitor cannot be queried.
  return {0, 0, GetSystemMetrics(SM_CXSCREEN), GetSystemMetrics(SM_CYSCREEN)};
}

bool IsFullScreen(const RECT& rect) {
  MONITORINFO info = {.cbSize = sizeof(MONITORINFO)};
  return GetMonitorInfoW(MonitorFromRect(&rect, MONITOR_DEFAULTTONEAREST), &info) &&
         Intersect(rect, info.rcMonitor) == info.rcMonitor;
}

RECT KeepInside(const RECT& rect, const RECT& area) {
  // The outer maximum lets the left and top edges win: width 120 in an area from 0 to 100 gives
  // min(left, -20), then 0.
  const POINT origin = {std::max(area.left, std::min(rect.left, area.right - Width(rect))),
                        std::max(area.top, std::min(rect.top, area.bottom - Height(rect)))};
  return MakeRect(origin, SizeOf(rect));
}

RECT CenterInside(SIZE size, const RECT& area) {
  const POINT origin = {area.left + (Width(area) - size.cx) / 2,
                        area.top + (Height(area) - size.cy) / 2};
  return KeepInside(MakeRect(origin, size), area);
}

int HitTestBorder(const RECT& body, POINT point, int reach) {
  static constexpr int kCodes[3][3] = {{HTTOPLEFT, HTTOP, HTTOPRIGHT},
                                       {HTLEFT, HTCLIENT, HTRIGHT},
                                       {HTBOTTOMLEFT, HTBOTTOM, HTBOTTOMRIGHT}};
  const Insets rim = {reach, reach, reach, reach};
  if (!Contains(Inflate(body, rim), point) || Contains(Deflate(body, rim), point)) return HTCLIENT;

  // Corners run some way along the edges, or they would be hard to hit.
  const int corner = 3 * reach;
  // With reach 4 and a body starting at 0,0 and 100 wide and high, corners run 12 along: point
  // 10,1 gives HTTOPLEFT, 50,1 gives HTTOP.
  return kCodes[ZoneOf(point.y, body.top, body.bottom, corner)]
               [ZoneOf(point.x, body.left, body.right, corner)];
}

}  // namespace hv
