#pragma once

#include <windows.h>

#include <functional>
#include <optional>
#include <vector>

// The system's calls that tell the boards a finger or a pen from the mouse. Tests put their own
// here, as Wine sends no touch input.
struct BoardTouchInput {
  static BoardTouchInput& Get();

  // The points of a WM_TOUCH; none when they cannot be read.
  std::function<std::optional<std::vector<TOUCHINPUT>>(HTOUCHINPUT input, UINT count)> read;
  std::function<void(HTOUCHINPUT input)> close;
  // A finger or a pen hides the system's cursor.
  std::function<bool()> is_cursor_showing;
  // GetMessageExtraInfo of the message being handled.
  std::function<LPARAM()> message_extra_info;
};
