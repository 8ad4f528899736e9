// Every question about monitors is asked here, so that a test can stand in for them. All rectangles
// are in device pixels, and what lies on no monitor gets the nearest.
#pragma once

#include <vector>

#include "hv/window.h"

namespace hv::helper {

std::vector<MONITORINFO> GetMonitors();

// All zero but the size field when there is no monitor.
MONITORINFO GetMonitorInfoFromRect(const RECT& rect);
// A minimised window counts where it would be restored; no window gets the primary monitor.
MONITORINFO GetMonitorInfoOfWindow(HWND window);

RECT GetWorkAreaFromRect(const RECT& rect);
RECT GetWorkAreaFromPoint(POINT point);
RECT GetWorkAreaOfWindow(IHVFrame* window);
RECT GetMonitorRectFromPoint(POINT point);
// Where the window has to lie for its body, without the shadow band, to cover its monitor.
RECT GetMonitorRectWithMargins(IHVFrame* window);
// By the display's mode, which no DPI virtualisation changes.
RECT GetPrimaryDisplayRect();

bool IsRectOnPrimaryMonitor(const RECT& rect);
bool IsWindowOnPrimaryMonitor(IHVFrame* window);

// For tests. While one lives, the functions above see these monitors in place of the system's.
class ScopedMonitors {
 public:
  explicit ScopedMonitors(std::vector<MONITORINFO> monitors);
  ScopedMonitors(const ScopedMonitors&) = delete;
  ScopedMonitors& operator=(const ScopedMonitors&) = delete;
  ~ScopedMonitors();

 private:
  const std::vector<MONITORINFO> monitors_;
  const std::vector<MONITORINFO>* const previous_;
};

}  // namespace hv::helper
