/*
 * Raises windows and, while the topmost mode is on, makes them topmost as well. Windows made
 * topmost this way are remembered in g_topmost_windows, so that DisableTopmostWindows can return
 * them to the normal order. The state is global to the process and has no lock, so calls belong on
 * one thread.
 */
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

void ShowInFront(IHVWin* window) {
  if (!window) return;
  window->Show(SW_SHOW);
  if (window->GetWindowState() == hv::WindowState::kMinimized) window->Restore();
  BringFrameWindowToTop(window);
}

void SetOwnedWindowTopmost(IHVWin* window, bool topmost) {
  if (!window) return;
  const HWND owner = GetWindow(window->GetHwnd(), GW_OWNER);
  // A topmost owner overrides a request for false.
  window->SetTopMost(topmost || (owner && (GetWindowLongW(owner, GWL_EXSTYLE) & WS_EX_TOPMOST)));
}

void ShowAboveOwner(IHVWin* window) {
  if (!window || !window->GetHwnd()) return;
  const HWND popup = window->GetHwnd();
  const HWND owner = GetWindow(popup, GW_OWNER);
  const bool owner_top_most = owner && (GetWindowLongW(owner, GWL_EXSTYLE) & WS_EX_TOPMOST);
  // With no owner there is nothing to lie above. A window that is topmost while its owner is not
  // goes straight to the top.
  if (!owner || (window->IsTopMost() && !owner_top_most)) return window->ShowBelow(HWND_TOP);
  if (owner_top_most && !window->IsTopMost()) {
    window->SetTopMost(true);
    // Recorded even when the mode is off, so the next DisableTopmostWindows returns this window
    // too.
    g_topmost_windows.insert(popup);
  }
  // Where it lies already, or else beneath whatever lies on the owner.
  const HWND above = GetWindow(popup, GW_HWNDNEXT) == owner ? GetWindow(popup, GW_HWNDPREV)
                                                            : GetWindow(owner, GW_HWNDPREV);
  // Nothing above means the place is already the highest, hence HWND_TOP.
  window->ShowBelow(above ? above : HWND_TOP);
}

void EnableTopmostWindows() { g_topmost_mode = true; }

void DisableTopmostWindows() {
  g_topmost_mode = false;
  for (HWND window : std::exchange(g_topmost_windows, {})) {
    // A window may have been destroyed since it was recorded.
    if (!IsWindow(window)) continue;
    SetWindowPos(window, HWND_NOTOPMOST, 0, 0, 0, 0,
                 kOrderOnly | SWP_NOACTIVATE | SWP_NOOWNERZORDER);
  }
}

void SuspendTopmostWindows() {
  // A second suspend would save the mode as off, and the first value would be lost.
  g_saved_mode = g_topmost_mode;
  DisableTopmostWindows();
}

// Only the mode comes back; windows returned to the normal order become topmost again when next
// raised.
void ResumeTopmostWindows() { g_topmost_mode = g_saved_mode; }
