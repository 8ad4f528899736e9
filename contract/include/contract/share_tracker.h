#pragma once

#include "contract/model_id.h"

// The frame around the window that the user shares. The toolbar opens and closes the page, and
// hands on its own share rectangle with kUpdateRect; the page's model says the rest.
namespace contract::share_tracker {

inline constexpr ModelId kModelId{30};

enum class Action {
  kWindowRebuilt = 1,  // No argument: the frame was made anew for a larger rectangle.
};

enum class Property {
  // A frame rectangle with kWindowId (absent while no window is tracked), kHidden, kTopmost and
  // optionally kNeedRecoverPause. The frame sits right below that window.
  kTrackInfo = 40,
  kPaused = 38,  // Bool: the frame takes its paused look.
};

struct Contract {
  using Action = share_tracker::Action;
  using Property = share_tracker::Property;
};

// A frame rectangle: screen coordinates in physical pixels, the frame's own edges included.
inline constexpr char kLeft[] = "left";
inline constexpr char kTop[] = "top";
inline constexpr char kRight[] = "right";
inline constexpr char kBottom[] = "bottom";
inline constexpr char kNewWindow[] = "new_wnd";   // Bool: the tracked window has changed.
inline constexpr char kTopmost[] = "topmost";     // Bool.
inline constexpr char kHidden[] = "hidden";       // Bool.
inline constexpr char kWindowId[] = "window_id";  // Unsigned 64 bits: the shared window's handle.
// Bool: sharing resumes by itself; the frame neither raises the window nor shows itself.
inline constexpr char kNeedRecoverPause[] = "need_recover_pause";

// Page commands beside "show" and "close".
inline constexpr char kUpdateRect[] = "update_rect";  // A frame rectangle.
// Shows the shared window again if it has been hidden.
inline constexpr char kEnsureWindowVisible[] = "ensure_window_visible";

}  // namespace contract::share_tracker
