// The view events between a meeting window and its children.
#pragma once

namespace in_meeting_event {

// To the window. The secondary one takes only kTitle and kToggleFullScreen. The join prompts tell
// the main one with JoinPromptView::Event.
enum class Window {
  kLeave = 0,
  kShowMembers = 2,
  kClose = 4,            // Bool: true closes the window.
  kKeepApplication = 5,  // The user has decided against leaving.
  kLeaveMenuShown = 50,  // The toolbars come back, as for kBadgeShown.
  kBadgeGone = 51,
  kBadgeShown = 52,
  kTitle = 1101,  // String.
  kToggleFullScreen = 1102,
  kTimeToolTip = 1110,  // String.
  kTime = 1111,         // status_bar::Property::kTime's value: {kTime, kVisible}.
};

enum class Layout {
  kToolbarsHidden = 0,  // Bool.
  kFullScreen = 1,      // Bool.
};

enum class StatusBar {
  kFullScreen = 1100,  // Bool.
};

enum class Toolbar {
  kMeetingEntered = 1,
  kBottomHidden = 1001,  // Bool.
};

// To the badges that lie on whichever toolbar is in use: raised hands and noise.
enum class Badge {
  kShareModeEntered = 1,
  kShareModeLeft = 2,
  kShareToolbarFull = 3,
  kShareToolbarSmall = 4,
};

}  // namespace in_meeting_event
