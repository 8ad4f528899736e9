/*
 * Enter spreads a window over its monitor above other windows, and Leave undoes that from the
 * placement, insets and foreground that Enter stored. Leave therefore needs an earlier Enter, and
 * a second Enter without a Leave between them would store the full-screen values as the normal
 * ones.
 */
#include "ui/inmeeting/full_screen_state.h"

#include "uikit/helper/monitors.h"

namespace {

// The whole monitor, task bar included.
RECT GetMonitorRect(HWND hwnd) {
  const RECT monitor = hv::helper::GetMonitorInfoOfWindow(hwnd).rcMonitor;
  // An empty rectangle means no monitor was found; the primary screen, whose corner is (0, 0),
  // stands in.
  if (!IsRectEmpty(&monitor)) return monitor;
  return {0, 0, GetSystemMetrics(SM_CXSCREEN), GetSystemMetrics(SM_CYSCREEN)};
}

}  // namespace

void FullScreenState::Enter(const hv::Ref<IHVWin>& window) {
  const HWND hwnd = window->GetHwnd();
  // Read before WS_MAXIMIZE is cleared below, so that a maximised window comes back maximised.
  GetWindowPlacement(hwnd, &normal_placement_);
  saved_border_insets_ = window->GetBorderInsets();
  saved_foreground_ = window->GetForeground();
  window->SetBorderInsets({});
  window->SetForeground(nullptr);

  // A window that counts as maximised would be kept off the task bar.
  SetWindowLongW(hwnd, GWL_STYLE, GetWindowLongW(hwnd, GWL_STYLE) & ~WS_MAXIMIZE);
  const RECT monitor = GetMonitorRect(hwnd);
  SetWindowPos(hwnd, HWND_TOPMOST, monitor.left, monitor.top, hv::Width(monitor),
               hv::Height(monitor), 0);
}

void FullScreenState::Leave(const hv::Ref<IHVWin>& window) {
  const HWND hwnd = window->GetHwnd();
  window->SetBorderInsets(saved_border_insets_);
  window->SetForeground(saved_foreground_);
  SetWindowPlacement(hwnd, &normal_placement_);
  // The placement does not cover the topmost state, so that is dropped by itself.
  SetWindowPos(hwnd, HWND_NOTOPMOST, 0, 0, 0, 0, SWP_NOSIZE | SWP_NOMOVE);
}
