#pragma once

// The view events that the toolbar's children send it. Those of the window are in
// in_meeting_events.h; the leave menu tells with contract::leave_menu::Event and the video menu
// with contract::video_connect_menu::MenuEvent.
enum class ToolbarEvent {
  kToggleMic = 2,
  kToggleCamera = 3,
  kInterpretationEntered = 700,  // By the pointer.
  kInterpretationLeft = 701,

  // These come with the MenuType. A menu's view may be disposed from inside its closing event.
  kItemMenuOpened = 628,
  kItemMenuClosed = 629,
  kAudioMenuOpened = 771,
  kAudioMenuClosed = 772,
  kSafetyMenuOpened = 800,
  kSafetyMenuClosed = 801,

  // From an item menu to the whiteboard's toolbar.
  kBoardCooperationChosen = 630,  // {toolbar_menu::kSelectedId}.
  kBoardClearChosen = 631,        // {toolbar_menu::kSelectedId}.
  kBoardCooperationClosed = 632,  // MenuType; before kItemMenuClosed.
  kBoardClearClosed = 633,        // MenuType; before kItemMenuClosed.
};
