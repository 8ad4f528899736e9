#pragma once

// The menu of the toolbar's leave button: page::kLeaveMenu. It has no model. It tells the view that
// opened it what the user chose, by the view events below, and leaves nothing itself.
namespace contract::leave_menu {

// The params of its "show". The point, in device pixels on the screen, on which the menu's bottom
// edge rests: the top-left corner of the leave button. The menu is centred over a button that is
// twice kAnchorHalfWidth wide.
inline constexpr char kPointX[] = "px";
inline constexpr char kPointY[] = "py";
inline constexpr int kAnchorHalfWidth = 37;
// Bool, true when missing: false hides the entry that ends the meeting for all.
inline constexpr char kCanEnd[] = "can_end_meeting";

// To the view whose root frame the params' param::kFrame is, which the router sets to the asker's.
enum class Event {
  kLeave = 4,
  kEndForAll = 5,
  kShown = 50,
  kClosed = 51,
};

}  // namespace contract::leave_menu
