/*
 * Decides from plain values, without touching a window, whether a frame moves or is made anew and
 * whether it shows.
 */
#include "ui/inmeeting/share_tracker/tracker_placement.h"

#include "contract/share_tracker.h"
#include "framework/variant.h"

namespace share_tracker {

namespace keys = contract::share_tracker;

RECT ReadRect(const framework::Variant& description) {
  return {description.GetInt32(keys::kLeft), description.GetInt32(keys::kTop),
          description.GetInt32(keys::kRight), description.GetInt32(keys::kBottom)};
}

bool MovesInPlace(SIZE current, const RECT& wanted, std::optional<bool> new_window) {
  if (new_window == false) return true;
  if (current.cx == 0 && current.cy == 0) return true;
  // Both sides must fit: a frame of 800 by 600 takes 800 by 500, but not 700 by 700.
  return current.cx >= wanted.right - wanted.left && current.cy >= wanted.bottom - wanted.top;
}

bool HidesFrame(const FrameState& state) {
  if (state.hidden) return true;
  if (state.tracks_window) return state.window_maximized;
  return state.vista_or_7;
}

}  // namespace share_tracker
