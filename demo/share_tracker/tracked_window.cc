/*
 * Takes a snapshot of a shared window's place and state and describes it for the share tracker,
 * with the rectangle widened by the width of the frame drawn around it.
 */
#include "demo/share_tracker/tracked_window.h"

#include "contract/share_tracker.h"

namespace demo {

using namespace contract::share_tracker;

std::optional<TrackedWindow> Observe(HWND window) {
  // The window belongs to someone else and may be gone at any time; an empty result tells the
  // caller so.
  if (!IsWindow(window)) return std::nullopt;
  TrackedWindow seen;
  GetWindowRect(window, &seen.rect);
  seen.visible = IsWindowVisible(window);
  seen.minimized = IsIconic(window);
  seen.topmost = (GetWindowLongW(window, GWL_EXSTYLE) & WS_EX_TOPMOST) != 0;
  seen.foreground = GetForegroundWindow();
  // Null when no window lies above it in the z-order.
  seen.above = GetWindow(window, GW_HWNDPREV);
  return seen;
}

// A window from 100, 100 to 500, 400 with a frame of 4 gives 96, 96 to 504, 404.
RECT FrameAround(const RECT& window, int frame_width) {
  return {window.left - frame_width, window.top - frame_width, window.right + frame_width,
          window.bottom + frame_width};
}

// A minimized window still counts as visible for the system, so hidden is derived from both flags.
framework::Variant DescribeTrackInfo(HWND window, const TrackedWindow& seen, int frame_width) {
  const RECT frame = FrameAround(seen.rect, frame_width);
  return framework::Variant::Object({{kLeft, frame.left},
                                     {kTop, frame.top},
                                     {kRight, frame.right},
                                     {kBottom, frame.bottom},
                                     {kWindowId, uint64_t{reinterpret_cast<uintptr_t>(window)}},
                                     {kHidden, !seen.visible || seen.minimized},
                                     {kTopmost, seen.topmost}});
}

}  // namespace demo
