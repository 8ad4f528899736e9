/*
 * Sends made-up touches to a window by swapping the functions in BoardTouchInput for its own,
 * which serve the points of the latest Touch, and puts the saved ones back at the end.
 */
#include "fake_touch.h"

#include <cstdint>

namespace test {

FakeTouch::FakeTouch() : system_(BoardTouchInput::Get()) {
  BoardTouchInput& input = BoardTouchInput::Get();
  input.read = [this](HTOUCHINPUT handle, UINT count) -> std::optional<std::vector<TOUCHINPUT>> {
    // A stale handle or a wrong count reads nothing.
    if (unreadable || handle != last_ || count != points_.size()) return std::nullopt;
    return points_;
  };
  input.close = [this](HTOUCHINPUT handle) {
    if (handle == last_) ++closed;
  };
  input.is_cursor_showing = [this] { return cursor_showing; };
  input.message_extra_info = [this] { return extra_info; };
}

FakeTouch::~FakeTouch() { BoardTouchInput::Get() = system_; }

bool FakeTouch::Touch(HWND window, DWORD flags, LONG x, LONG y) {
  // A second finger, which the boards leave alone.
  points_ = {TOUCHINPUT{.x = x, .y = y, .dwID = 1, .dwFlags = flags},
             TOUCHINPUT{.x = x + 5000, .y = y, .dwID = 2, .dwFlags = TOUCHEVENTF_MOVE}};
  static uintptr_t next_handle = 0x7000;
  last_ = reinterpret_cast<HTOUCHINPUT>(next_handle++);
  // SendMessageW returns only after the window has handled the message, so a higher count means
  // that this touch's handle was closed.
  const int closed_before = closed;
  SendMessageW(window, WM_TOUCH, MAKEWPARAM(points_.size(), 0), reinterpret_cast<LPARAM>(last_));
  return closed > closed_before;
}

}  // namespace test
