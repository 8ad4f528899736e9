/*
 * Places windows over one another, brings them to the front, and answers where frames lie and
 * whether a window or the program is active. Centring tries its choices in turn: the owner's
 * window, then the first usable page of a fixed ranking, then the window's own Center. Code that
 * combines the positions of two frames holds a CDPIScaleIgnoreHelper meanwhile.
 */
#include "pages/controller_manager.h"
#include "uikit/helper/hv_helper_func.h"
#include "util/log.h"

namespace hv::helper {
namespace {

// The order is the ranking: the search stops at the first page whose window is showing, so the
// meeting is tried before the main page.
constexpr std::string_view kPagesByImportance[] = {
    contract::page::kInMeeting, contract::page::kInvite,       contract::page::kSchedule,
    contract::page::kJoin,      contract::page::kProfileEmail, contract::page::kMain,
};

}  // namespace

// Half the size is rounded down before it is subtracted: about a centre at x = 500, a width of 101
// runs from 450 to 551.
RECT CenterRect(SIZE size, const RECT& target) {
  return MakeRect(CenterOf(target) - POINT{size.cx / 2, size.cy / 2}, size);
}

void CenterWindow(IHVWin* window, IHVWin* target) {
  if (!window || !target) {
    ORVANE_LOG(Error) << (window ? "target_window is nullptr." : "window is nullptr.");
    return;
  }
  // Has to outlive the reads and the SetPosition below, so that all of them use the same units.
  const CDPIScaleIgnoreHelper device_pixels;
  // Only the position, so that a window which follows its content goes on doing so.
  window->SetPosition(OriginOf(CenterRect(window->GetSize(), target->GetRect())));
}

void CenterWindow(IHVWin* window) {
  if (!window) {
    ORVANE_LOG(Error) << "window is nullptr.";
    return;
  }
  for (const std::string_view scheme : kPagesByImportance) {
    if (TryCenterOverPage(window, scheme)) return;
  }
  window->Center();
}

void CenterOnOwner(IHVWin* window, IHVFrame* owner) {
  IHVWin* const target = owner ? owner->GetWindow() : nullptr;
  // An owner may lie in the very window being placed, and centring that on itself would leave it
  // where it is.
  if (target && target != window && target->GetHwnd() && target->IsVisible() &&
      target->GetWindowState() != WindowState::kMinimized) {
    return CenterWindow(window, target);
  }
  CenterWindow(window);
}

bool TryCenterOverPage(IHVWin* window, std::string_view scheme) {
  const ATL::CComPtr<IHVWin> page = QueryPage(scheme, contract::query::kWindow).AsPtr<IHVWin>();
  if (!page || !page->IsVisible() || !page->GetHwnd()) return false;
  if (page->GetWindowState() == WindowState::kMinimized) return false;
  CenterWindow(window, page);
  return true;
}

bool BringWindowToFront(IHVWin* window) {
  // Holds the window while Show and BringToTop run, since either may set off handlers that let go
  // of it.
  const ATL::CComPtr<IHVWin> held(window);
  if (!window || !window->GetHwnd()) return false;
  // SW_RESTORE would also shrink a maximised window, so it is kept for minimised ones.
  window->Show(window->GetWindowState() == WindowState::kMinimized ? SW_RESTORE : SW_SHOW);
  window->BringToTop();
  return true;
}

bool IsFrameWindowActive(IHVFrame* frame) {
  // GetActiveWindow answers null when the calling thread has no active window; without the first
  // test a missing handle would equal it and count as active.
  const HWND handle = frame ? frame->GetHwnd() : nullptr;
  return handle && handle == GetActiveWindow();
}

bool IsCursorInWindow(IHVFrame* window) {
  return window && Contains(window->GetScreenRect(), CursorPosition());
}

bool IsAppForeground() {
  // Stays 0 when there is no foreground window, which never equals this process's id.
  DWORD process_id = 0;
  GetWindowThreadProcessId(GetForegroundWindow(), &process_id);
  return process_id == GetCurrentProcessId();
}

IHVWin* GetTopFrameWindow(IHVFrame* frame) {
  if (frame) return frame->GetWindow();
  ORVANE_LOG(Error) << "target_frame is nullptr.";
  return nullptr;
}

POINT GetFrameScreenPos(IHVFrame* target, IHVFrame* window_frame) {
  if (target && window_frame) return OriginOf(GetFrameScreenRect(target, window_frame));
  ORVANE_LOG(Error) << (target ? "window_frame is nullptr." : "targer_frame is nullptr.");
  return {};
}

RECT GetFrameScreenRect(IHVFrame* target, IHVFrame* window_frame) {
  if (!target || !window_frame) {
    ORVANE_LOG(Error) << (target ? "window_frame is nullptr." : "targer_frame is nullptr.");
    return {};
  }
  const CDPIScaleIgnoreHelper device_pixels;
  // Adds the root's position to the place inside the window: a left edge of 10 in a window at 300
  // gives 310.
  return Offset(target->GetRectInWindow(), window_frame->GetPosition());
}

}  // namespace hv::helper
