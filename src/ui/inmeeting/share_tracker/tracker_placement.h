#pragma once

#include <windows.h>

#include <optional>

namespace framework {
class Variant;
}

namespace share_tracker {

// The rectangle of a frame description; empty where keys are missing.
RECT ReadRect(const framework::Variant& description);

// Whether a frame window of `current` size takes `wanted` by moving and resizing, rather than by
// being made anew. A window that has never had a size, or that is large enough, always moves;
// `new_window` (the description's "new_wnd", if it has one) false says that nothing else changed.
bool MovesInPlace(SIZE current, const RECT& wanted, std::optional<bool> new_window);

struct FrameState {
  bool hidden = false;            // What the model asks.
  bool window_maximized = false;  // The tracked window fills its screen.
  bool tracks_window = false;
  bool vista_or_7 = false;
};

// A maximised window has no room around it. Without a window to sit under, the oldest systems
// would leave the frame over everything.
bool HidesFrame(const FrameState& state);

}  // namespace share_tracker
