#pragma once

// Channel::kWindowDrag: the UI reports the windows that were left behind when their host was
// dragged to another monitor, and the back end says where they go.
namespace contract::window_drag {

enum class Code {
  kWindows = 0,        // Array of records: the companions to move, then the host.
  kScreenChanged = 1,  // kFromScreens, kToScreens, kWindowTitles.
};

inline constexpr char kFromScreens[] = "from_screen_index";
inline constexpr char kToScreens[] = "to_screen_index";
inline constexpr char kWindowTitles[] = "window_title_array";

enum class Event {
  kMove = 0,  // Array of moves.
};

// All in device pixels.
enum class RecordKey {
  kLeft = 0,
  kTop = 1,
  kWidth = 2,
  kHeight = 3,
  kMinWidth = 4,   // Always kWidth.
  kMinHeight = 5,  // Always kHeight.
  kWindow = 6,     // Pointer: the HWND.
  kMonitorLeft = 7,
  kMonitorTop = 8,
  kMonitorWidth = 9,
  kMonitorHeight = 10,
  kIsHost = 11,
  kMaxWidth = 12,   // Always kWidth.
  kMaxHeight = 13,  // Always kHeight.
};

enum class MoveKey {
  kLeft = 0,
  kTop = 1,
  kWidth = 2,
  kHeight = 3,
  kWindow = 4,  // Pointer: the HWND.
};

}  // namespace contract::window_drag
