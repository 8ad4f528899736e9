#pragma once

#include "contract/model_id.h"

// The dock of the in-meeting window: where the chat and the member panel live, docked in a column
// beside the meeting (the member list above, the chat below) or each in a window of its own.
// Sizes are in 96 dpi pixels.
namespace contract::dock {

inline constexpr ModelId kModelId{47};

// The window types, under kWndType.
enum class WndType { kChat = 0, kMemberList = 1 };
// Under kWndState.
enum class WndState { kDocked = 1, kFloating = 2 };
// The member panel's tabs, for Property::kMembersTab.
enum class MembersTab { kInMeeting = 0, kWaitingRoom = 1 };

enum class Action {
  // A floating window's place: {kWndType, kCenterX, kCenterY, kWidth, kHeight}, the centre as a
  // share of the monitor's width and height.
  kSaveWndPos = 0,
  kSaveSplitterPos = 1,   // Double: the member list's share of the dock's height.
  kSaveDockWidth = 2,     // Double: the dock's width as it closed.
  kMeetingFilled = 3,     // The meeting window was maximised, or went full screen.
  kMeetingRestored = 4,   // It came back from maximised, or left full screen.
  kPanelDeactivated = 5,  // Int: the window type of a panel that the dock let go of as it went.
};

enum class Property {
  kCanDock = 170192,  // Bool: the chat panel offers to dock and to pop out.
  // Array of window descriptions, each {kShow, kWndType, kWndState, kForceActivate (false when
  // missing)}, the six kInMeeting... sizes, and when docked kSplitterPos, kDockWidth and
  // kDockMaxWidth, else kCenterX, kCenterY, kWidth, kHeight, kMinWidth and kMinHeight.
  kWndInfo = 170193,
  kMembersTab = 170194,  // MembersTab: the member panel is to show it.
};

inline constexpr char kShow[] = "show";
inline constexpr char kWndType[] = "wnd_type";
inline constexpr char kWndState[] = "wnd_state";
// Bool: a floating window that is open already comes forward; else it is left as it is.
inline constexpr char kForceActivate[] = "force_activate";
inline constexpr char kCenterX[] = "center_x";
inline constexpr char kCenterY[] = "center_y";
inline constexpr char kWidth[] = "width";
inline constexpr char kHeight[] = "height";
inline constexpr char kMinWidth[] = "min_width";    // Of the member list's window.
inline constexpr char kMinHeight[] = "min_height";  // Of the member list's window.
inline constexpr char kSplitterPos[] = "splitter_pos";
inline constexpr char kInMeetingWidth[] = "in_meeting_width";
inline constexpr char kInMeetingHeight[] = "in_meeting_height";
// The meeting window's least size while nothing is docked...
inline constexpr char kInMeetingMinWidth[] = "in_meeting_min_width";
inline constexpr char kInMeetingMinHeight[] = "in_meeting_min_height";
// ... and while something is.
inline constexpr char kInMeetingDockMinWidth[] = "in_meeting_dock_min_width";
inline constexpr char kInMeetingDockMinHeight[] = "in_meeting_dock_min_height";
inline constexpr char kDockWidth[] =
    "dock_width";  // Added to the meeting window as the dock opens.
inline constexpr char kDockMaxWidth[] = "dock_max_width";

// The chat panel's build params: kCanDockWnd, the value of Property::kCanDock.
inline constexpr char kCanDockWnd[] = "can_dock_wnd";

struct Contract {
  using Action = dock::Action;
  using Property = dock::Property;
};

}  // namespace contract::dock
