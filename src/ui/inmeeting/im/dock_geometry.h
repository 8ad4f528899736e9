// The dock's arithmetic: reading a window description, sharing the dock's height, and the places of
// the floating windows, which the model keeps as shares of the monitor.
#pragma once

#include <windows.h>

#include <span>

#include "contract/dock.h"
#include "framework/variant.h"

namespace dock {

// A window description of the dock's model. Sizes are in 96 dpi pixels.
struct DockWndInfo {
  contract::dock::WndState wnd_state{};  // Any other value does nothing.
  bool force_activate = true;
  double center_x = 0.5;  // The floating window's centre, as a share of the monitor's width...
  double center_y = 0.5;  // ... and height.
  double width = 380;
  double height = 430;
  double min_width = 230;  // Of the member list's window.
  double min_height = 275;
  double splitter_pos = 0.5;  // The member list's share of the dock's height.
  double in_meeting_width = 960;
  double in_meeting_height = 640;
  double in_meeting_min_width = 960;
  double in_meeting_min_height = 640;
  double in_meeting_dock_min_width = 1300;
  double in_meeting_dock_min_height = 640;
  double dock_width = 340;
  double dock_max_width = 442;
};

// What a description leaves out keeps its default, but a missing "force_activate" is false.
DockWndInfo ParseDockWndInfo(const framework::Variant& description);

// The least heights, in 96 dpi pixels, that the member list and the chat keep when they share the
// dock: the list's head, search, tabs and buttons with three rows of waiting members, and the
// chat's head and input with a message above it.
inline constexpr int kLeastMemberListHeight = 352;
inline constexpr int kLeastChatHeight = 248;

// The heights of the member list above and the chat below, with room for the bar between them.
// Each keeps its least height where the dock has room for both, and they share a dock too low for
// that in proportion to their least heights.
struct DockSplit {
  int top;
  int bottom;
};
DockSplit SplitDockHeight(int height, double splitter_pos);

struct Ratio {
  double x;
  double y;
};

// A floating window's centre as a share of the monitor. The centre is the window's top left plus
// half of its size in 96 dpi pixels, so that PlaceByRatio brings the window back to where it stood.
Ratio RatioFromWindowRect(const RECT& screen_rect, SIZE logical_size, const RECT& monitor);
// The top left of a window of `logical_size` whose centre lies at `ratio` of the monitor.
POINT PlaceByRatio(Ratio ratio, SIZE logical_size, const RECT& monitor);
// Moves a window of `device_size` at `top_left` onto the monitor, as far as it fits.
POINT KeepOnMonitor(POINT top_left, SIZE device_size, const RECT& monitor);

// Where a popped-out panel of `size` opens, all in device pixels: at `placed`, where the user last
// put it, unless it would cover the meeting window; then beside the meeting window, on its right
// or else its left and `gap` away, top to top, clear of the other panels' windows, where the
// monitor has room. When it has none, at `placed` after all.
POINT PlaceBesideMeeting(POINT placed, SIZE size, const RECT& meeting, const RECT& monitor,
                         std::span<const RECT> others, int gap);

// Where the meeting window goes once it has widened for the dock under the pointer that docked a
// panel, all in device pixels. It stays, unless the pointer lies on its title bar's `buttons` or
// within `margin` of them, as `widened` places them; then it moves up until the pointer rests on
// the `dock`, or else right until the buttons start past the pointer, or left until its right edge
// lies before it: the first of these that the monitor has room for, or where it is after all.
POINT KeepButtonsFromPointer(const RECT& widened, const RECT& buttons, const RECT& dock,
                             POINT pointer, const RECT& monitor, int margin);

}  // namespace dock
