#pragma once

#include <windows.h>

#include <optional>

#include "framework/variant.h"
#include "hv/geometry.h"

namespace demo {

// What the frame around a shared window depends on, as the back end watches it.
struct TrackedWindow {
  bool operator==(const TrackedWindow&) const = default;

  RECT rect = {};
  bool visible = false;
  bool minimized = false;
  bool topmost = false;
  // The window that has the activation, and the one right above this: either changes when windows
  // are raised, which can leave the frame under another window or over this one.
  HWND foreground = nullptr;
  HWND above = nullptr;
};

// Null when the window has gone.
std::optional<TrackedWindow> Observe(HWND window);

// The frame lies `frame_width` physical pixels around the window.
RECT FrameAround(const RECT& window, int frame_width);

// The track info of contract/share_tracker.h for a window that is shown as `seen`.
framework::Variant DescribeTrackInfo(HWND window, const TrackedWindow& seen, int frame_width);

}  // namespace demo
