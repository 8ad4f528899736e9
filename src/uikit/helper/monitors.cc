/*
 * Finds the monitor for a rectangle, point or window and reports its bounds, its work area or
 * whether it is the primary one. These questions meet in GetMonitorInfoFromRect, which picks the
 * best match from GetMonitors, where a substitute list can replace the system's. The substitutes
 * sit in a plain global without a lock, so they should be set and read on one thread.
 */
#include "uikit/helper/monitors.h"

#include <algorithm>
#include <utility>

namespace hv::helper {
namespace {

const std::vector<MONITORINFO>* g_substitutes = nullptr;

// Serves both as the answer for no monitor and as the input for GetMonitorInfoW, which fails
// unless the size field is set.
MONITORINFO NoMonitor() {
  MONITORINFO info = {};
  info.cbSize = sizeof(info);
  return info;
}

BOOL CALLBACK CollectMonitor(HMONITOR monitor, HDC, RECT*, LPARAM monitors) {
  MONITORINFO info = NoMonitor();
  if (GetMonitorInfoW(monitor, &info)) {
    reinterpret_cast<std::vector<MONITORINFO>*>(monitors)->push_back(info);
  }
  // Keeps the enumeration going, even past a monitor that could not be read.
  return TRUE;
}

// The area that they share, or else minus the square of the distance between them.
double Closeness(const RECT& a, const RECT& b) {
  // Converted before subtracting, so that extreme coordinates cannot overflow a LONG.
  const double width = static_cast<double>(std::min(a.right, b.right)) - std::max(a.left, b.left);
  const double height = static_cast<double>(std::min(a.bottom, b.bottom)) - std::max(a.top, b.top);
  if (width > 0 && height > 0) return width * height;
  // A negative extent is a gap: spans of 0 to 100 and 150 to 200 give 100 - 150 = -50, which
  // scores -2500 if the other axis overlaps. Any real overlap scores above zero and so beats every
  // gap.
  const double gap_x = std::min(width, 0.0);
  const double gap_y = std::min(height, 0.0);
  return -(gap_x * gap_x + gap_y * gap_y);
}

RECT PixelAt(POINT point) { return MakeRect(point, {1, 1}); }

bool IsPrimary(const MONITORINFO& monitor) { return monitor.dwFlags == MONITORINFOF_PRIMARY; }

MONITORINFO MonitorOf(IHVFrame* window) {
  return GetMonitorInfoOfWindow(window ? window->GetHwnd() : nullptr);
}

}  // namespace

std::vector<MONITORINFO> GetMonitors() {
  if (g_substitutes) return *g_substitutes;
  std::vector<MONITORINFO> monitors;
  EnumDisplayMonitors(nullptr, nullptr, &CollectMonitor, reinterpret_cast<LPARAM>(&monitors));
  return monitors;
}

MONITORINFO GetMonitorInfoFromRect(const RECT& rect) {
  // An empty rectangle shares no area with a monitor, but one pixel at its origin does overlap the
  // monitor that contains it.
  const RECT area = IsEmpty(rect) ? PixelAt(OriginOf(rect)) : rect;
  const std::vector<MONITORINFO> monitors = GetMonitors();
  const auto nearest = std::ranges::max_element(
      monitors, {}, [&](const MONITORINFO& monitor) { return Closeness(monitor.rcMonitor, area); });
  // The end iterator means that the list was empty. Among equal scores the earlier monitor wins.
  return nearest == monitors.end() ? NoMonitor() : *nearest;
}

MONITORINFO GetMonitorInfoOfWindow(HWND window) {
  WINDOWPLACEMENT placement = {};
  placement.length = sizeof(placement);
  // Windows parks a minimised window far off the screen, so its current rectangle would point to
  // the wrong monitor.
  if (IsIconic(window) && GetWindowPlacement(window, &placement)) {
    return GetMonitorInfoFromRect(placement.rcNormalPosition);
  }
  RECT rect = {};  // The origin lies on the primary monitor.
  // For a null window the call fails and leaves the rectangle zero, which is then looked up as the
  // pixel at the origin.
  GetWindowRect(window, &rect);
  return GetMonitorInfoFromRect(rect);
}

RECT GetWorkAreaFromRect(const RECT& rect) { return GetMonitorInfoFromRect(rect).rcWork; }

RECT GetWorkAreaFromPoint(POINT point) {
  RECT area = GetWorkAreaFromRect(PixelAt(point));
  // The area is empty when no monitor was listed; the system's own work area then stands in.
  if (IsEmpty(area)) SystemParametersInfoW(SPI_GETWORKAREA, 0, &area, 0);
  return area;
}

RECT GetWorkAreaOfWindow(IHVFrame* window) { return MonitorOf(window).rcWork; }

RECT GetMonitorRectFromPoint(POINT point) {
  const RECT rect = GetMonitorInfoFromRect(PixelAt(point)).rcMonitor;
  if (!IsEmpty(rect)) return rect;
  return {0, 0, GetSystemMetrics(SM_CXSCREEN), GetSystemMetrics(SM_CYSCREEN)};
}

RECT GetMonitorRectWithMargins(IHVFrame* window) {
  const CDPIScaleIgnoreHelper device_pixels;
  const RECT monitor = MonitorOf(window).rcMonitor;
  const auto standard = ATL::QueryAs<IHVStandardWin>(window);
  return standard ? Inflate(monitor, standard->GetBorderInsets()) : monitor;
}

RECT GetPrimaryDisplayRect() {
  DEVMODEW mode = {};
  mode.dmSize = sizeof(mode);
  // With substitutes in place the real display mode must not show through, so the primary monitor
  // is taken as the one at the origin.
  if (g_substitutes || !EnumDisplaySettingsW(nullptr, ENUM_CURRENT_SETTINGS, &mode)) {
    return GetMonitorRectFromPoint({});
  }
  return MakeRect({mode.dmPosition.x, mode.dmPosition.y},
                  {static_cast<LONG>(mode.dmPelsWidth), static_cast<LONG>(mode.dmPelsHeight)});
}

bool IsRectOnPrimaryMonitor(const RECT& rect) { return IsPrimary(GetMonitorInfoFromRect(rect)); }

bool IsWindowOnPrimaryMonitor(IHVFrame* window) { return IsPrimary(MonitorOf(window)); }

// `monitors_` is declared first and so is filled before the global points to it. Saving the
// previous pointer lets scopes nest, provided that they end in reverse order.
ScopedMonitors::ScopedMonitors(std::vector<MONITORINFO> monitors)
    : monitors_(std::move(monitors)), previous_(std::exchange(g_substitutes, &monitors_)) {}

ScopedMonitors::~ScopedMonitors() { g_substitutes = previous_; }

}  // namespace hv::helper
