/*
 * Fills the table of touch and cursor calls with the Win32 functions and hands out one shared
 * instance.
 */
#include "ui/inmeeting/view/whiteboard/board_touch_input.h"

namespace {

BoardTouchInput SystemTouchInput() {
  return {
      .read = [](HTOUCHINPUT input, UINT count) -> std::optional<std::vector<TOUCHINPUT>> {
        std::vector<TOUCHINPUT> points(count);
        const bool read = count > 0 && GetTouchInputInfo(input, count, points.data(),
                                                         static_cast<int>(sizeof(TOUCHINPUT)));
        if (!read) return std::nullopt;
        return points;
      },
      .close = [](HTOUCHINPUT input) { CloseTouchInputHandle(input); },
      .is_cursor_showing =
          [] {
            CURSORINFO info{.cbSize = sizeof(CURSORINFO)};
            // Compared as a whole value: a cursor that is hidden, or suppressed by touch or pen,
            // counts as not showing, and so does a failed call.
            return GetCursorInfo(&info) && info.flags == CURSOR_SHOWING;
          },
      .message_extra_info = [] { return GetMessageExtraInfo(); },
  };
}

}  // namespace

BoardTouchInput& BoardTouchInput::Get() {
  // Returned by reference, so a replaced function serves all later callers.
  static BoardTouchInput input = SystemTouchInput();
  return input;
}
