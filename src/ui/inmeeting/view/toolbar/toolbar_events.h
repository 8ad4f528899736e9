#pragma once

// The view events that the toolbar's children send it. Those of the window are in
// in_meeting_events.h.
enum class ToolbarEvent {
  kToggleMic = 2,
  kToggleCamera = 3,
  kLeaveAtOnce = 4,
  kEndMeeting = 5,
  kBadgeShown = 50,
  kBadgeGone = 51,
  kLeaveMenuDismissed = 52,
  kInterpretationEntered = 700,  // By the pointer.
  kInterpretationLeft = 701,

  // These come with the MenuType. A menu's view may be disposed from inside its closing event.
  kVideoMenuOpened = 528,
  kVideoMenuClosed = 529,
  kItemMenuOpened = 628,
  kItemMenuClosed = 629,
  kAudioMenuOpened = 771,
  kAudioMenuClosed = 772,
  kSafetyMenuOpened = 800,
  kSafetyMenuClosed = 801,

  // From an item menu to the whiteboard's toolbar.
  kBoardCooperationChosen = 630,  // {"selected_tab_id"}.
  kBoardClearChosen = 631,        // {"selected_tab_id"}.
  kBoardCooperationClosed = 632,  // MenuType; before kItemMenuClosed.
  kBoardClearClosed = 633,        // MenuType; before kItemMenuClosed.
};
