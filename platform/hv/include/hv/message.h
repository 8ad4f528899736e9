#pragma once

#include <windows.h>

struct IDataObject;
struct IHVFrame;

namespace xvisor {
class Canvas;
}

namespace hv {

// Messages say what happened to an element, their sender. Each is first offered to the PreMessage
// of the listeners from the window down to the sender; then it bubbles from the sender up to the
// window, at each level to the element's HandleMessage and to its listeners' OnMessage. Marking it
// handled ends the route. The comments name the fields of Message that each one fills.
enum class MessageId {
  kPointerMove = 101,    // point.
  kPointerEnter = 102,   // point. An element counts its children as inside.
  kPointerLeave = 103,   // point.
  kWheel = 104,          // point, wheel_delta.
  kLeftDown = 105,       // point.
  kLeftUp = 106,         // point.
  kRightDown = 107,      // point.
  kRightUp = 108,        // point.
  kClick = 109,          // point.
  kRightClick = 110,     // point.
  kSetCursor = 111,      // Handled: the receiver has set the cursor.
  kDoubleClick = 113,    // point.
  kMouseActivate = 115,  // Handled: `result` answers WM_MOUSEACTIVATE.
  kCaptureLost = 121,    // A press ended without a release.
  kKeyDown = 203,        // key. Sent by the focused element, else by the window.
  kKeyUp = 204,          // key.
  kSysKeyDown = 205,     // key.
  kChar = 206,           // key: one UTF-16 unit. Only after a key that nobody handled.
  // Things dragged over a <drop-frame>, from this or another program: data, point, and
  // drop_effect, which holds what the source allows and is to be left holding what a drop would
  // do; DROPEFFECT_NONE refuses it.
  kDragEnter = 701,
  kDragLeave = 702,  // Neither data nor point.
  kDragOver = 703,
  kDrop = 704,
  kNonClientDown = 804,       // point. A press on the caption or the border.
  kCaptionDoubleClick = 806,  // Handled: the window is not maximised.
  kPaint = 901,               // canvas, update_rect. After the background, before the children.
  kWindowState = 903,         // window_state, size.
  kWindowMovedOrSized = 904,
  kCloseRequest = 906,  // Handled: the window stays open.
  kWindowActivated = 907,
  kWindowDeactivated = 908,
  kWindowPosChanging = 912,  // window_pos, which may be written.
  kWindowActivation = 913,   // active, window_state.
  kAppActivation = 915,      // active.
  kDisplayChanged = 916,     // device_size: the screen's.
  kHostWindowChanged = 924,  // The sender now lies in another window.
  kWindowShowing = 929,      // shown. Handled: a show does not happen.
  kSystemCommand = 930,      // code: the SC_ value, before it is carried out.
  kWindowPosChanged = 932,
  kHotKey = 1001,        // key.
  kFocusChanged = 1003,  // active: the focus was gained. From elements and from windows.
  kSizeChanged = 1101,   // size, old_size, device_size.
  kPositionChanged = 1102,
  kHiddenChanged = 1108,      // shown. The sender's own flag changed.
  kVisibilityChanged = 1110,  // shown. The sender's effective visibility changed.
  kNative = 1500,             // code: an application-defined window message.
  // touch_count, touch_input: the window's WM_TOUCH, for a window registered for touch. Handled:
  // the receiver has closed the input; else the system makes mouse messages of it.
  kTouch = 1700,
};

enum class WindowState { kRestored = 0, kMinimized = 1, kMaximized = 2 };

struct Message {
  MessageId id;
  IHVFrame* sender = nullptr;
  bool handled = false;
  LRESULT result = 0;

  POINT point = {};  // On the screen, in device pixels.
  int wheel_delta = 0;
  UINT key = 0;
  UINT code = 0;
  bool shown = false;
  bool active = false;
  WindowState window_state = WindowState::kRestored;
  SIZE size = {};      // Logical.
  SIZE old_size = {};  // Logical.
  SIZE device_size = {};
  WINDOWPOS* window_pos = nullptr;
  xvisor::Canvas* canvas = nullptr;  // Its origin is the sender's; it draws in device pixels.
  RECT update_rect = {};             // In the canvas's coordinates.
  IDataObject* data = nullptr;
  DWORD* drop_effect = nullptr;
  UINT touch_count = 0;
  HTOUCHINPUT touch_input = nullptr;
};

constexpr bool IsPointerMessage(MessageId id) {
  return id >= MessageId::kPointerMove && id <= MessageId::kMouseActivate;
}

constexpr bool IsKeyMessage(MessageId id) {
  return id >= MessageId::kKeyDown && id <= MessageId::kChar;
}

}  // namespace hv
