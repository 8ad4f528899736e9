#include "uikit/view/topmost_windows.h"

#include <set>
#include <utility>

namespace {

constexpr UINT kOrderOnly = SWP_NOSIZE | SWP_NOMOVE;

bool g_topmost_mode = false;
bool g_saved_mode = false;
std::set<HWND> g_topmost_windows;

void RaiseWindow(HWND window, bool activate) {
  if (!window) return;
  const UINT flags = activate ? kOrderOnly : kOrderOnly | SWP_NOACTIVATE;
  SetWindowPos(window, HWND_TOP, 0, 0, 0, 0, flags);
  if (!g_topmost_mode) return;
  SetWindowPos(window, HWND_TOPMOST, 0, 0, 0, 0, flags);
  g_topmost_windows.insert(window);
}

}  // namespace

void BringFrameWindowToTop(IHVFrame* frame, bool activate) {
  if (frame) RaiseWindow(frame->GetHwnd(), activate);
}

void SetOwnedWindowTopmost(IHVWin* window, bool topmost) {
  if (!window) return;
  const HWND owner = GetWindow(window->GetHwnd(), GW_OWNER);
  window->SetTopMost(topmost || (owner && (GetWindowLongW(owner, GWL_EXSTYLE) & WS_EX_TOPMOST)));
}

void EnableTopmostWindows() { g_topmost_mode = true; }

void DisableTopmostWindows() {
  g_topmost_mode = false;
  for (HWND window : std::exchange(g_topmost_windows, {})) {
    if (!IsWindow(window)) continue;
    SetWindowPos(window, HWND_NOTOPMOST, 0, 0, 0, 0,
                 kOrderOnly | SWP_NOACTIVATE | SWP_NOOWNERZORDER);
  }
}

void SuspendTopmostWindows() {
  g_saved_mode = g_topmost_mode;
  DisableTopmostWindows();
}

void ResumeTopmostWindows() { g_topmost_mode = g_saved_mode; }
