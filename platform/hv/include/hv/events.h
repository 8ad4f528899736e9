#pragma once

// Events say what an element did. They go only to that element's own listeners, synchronously,
// with an IZRData that a listener may write an answer into. Numbers are per kind of element.
namespace hv::event {

// Any element.
inline constexpr int kDestroying = 4098;
inline constexpr int kClick = 4099;  // "nX", "nY" on screen. From a menu also "name" and "frame".
inline constexpr int kReleased = 4100;  // The left button was released on a static or an edit.
inline constexpr int kPointerEnter = 4103;
inline constexpr int kPointerLeave = 4104;
inline constexpr int kPointerDown = 4105;
inline constexpr int kFocusChanged = 4112;  // "bFocus".

// Scroll view and scroll bar.
inline constexpr int kScrollOffsetChanged = 0;
inline constexpr int kScrolled = 1;
inline constexpr int kScrollBarMoved = 1130;

// Texts.
inline constexpr int kLinkClick = 101;
inline constexpr int kRunClick = 704;  // "nIndex", "strLabel", "strText", "nX", "nY".

// System buttons. Out: kCancelCommand. Then the bar posts the system command to its window,
// unless a listener cancelled it.
inline constexpr int kSysMinimize = 101;
inline constexpr int kSysMaximize = 102;
inline constexpr int kSysClose = 103;
inline constexpr int kSysRestore = 104;
inline constexpr wchar_t kCancelCommand[] = L"bCancel";

// Windows and menus.
inline constexpr int kWindowClosing = 256;  // Out: "bCancelClose".
inline constexpr int kPopupAutoHidden = 481;
inline constexpr int kMenuItemChosen = 102;  // On the item: "name", "frame".
inline constexpr int kMenuClosed = 546;
inline constexpr int kMenuHidden = 547;

// Buttons and choices.
inline constexpr int kToggled = 290;                // By the user only.
inline constexpr int kCheckChanged = 352;           // "bChecked". Also when set from code.
inline constexpr int kComboSelectionChanged = 384;  // By the user only.
inline constexpr int kRadioSelectionChanged = 640;  // "strName". By the user only.
inline constexpr int kDateChanged = 613;            // A date picker's day. By the user only.
inline constexpr int kTabPushedChanged = 832;       // "bPushed".
inline constexpr int kTabSelectionChanged = 865;    // "pTabButton".
inline constexpr int kSliderMoved = 1056;           // Also when set from code.

// Edits.
inline constexpr int kTextChanged = 448;  // Also when set from code, except from its own handler.
inline constexpr int kEditKeyDown = 453;  // "key"; out: "handle". Before the edit acts.
inline constexpr int kEditKeyUp = 454;    // "key".
inline constexpr int kEditFocusGained = 457;
inline constexpr int kEditFocusLost = 458;
inline constexpr int kEditCancelled = 463;  // Escape was pressed.
// The edit dropped some of what the user typed or pasted, and kept the rest: "nWhat", a
// hv::Refused. After kTextChanged for what it kept.
inline constexpr int kInputRefused = 464;
inline constexpr wchar_t kRefusedWhat[] = L"nWhat";

}  // namespace hv::event
