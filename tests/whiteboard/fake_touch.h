// A finger on the boards, fed to them through their touch input in place of the system's, which
// Wine does not send.
#pragma once

#include <windows.h>

#include <vector>

#include "ui/inmeeting/view/whiteboard/board_touch_input.h"

namespace test {

class FakeTouch {
 public:
  FakeTouch();
  FakeTouch(const FakeTouch&) = delete;
  FakeTouch& operator=(const FakeTouch&) = delete;
  ~FakeTouch();

  // Sends the window a WM_TOUCH whose first point is at `x`, `y` on the screen, in hundredths of a
  // pixel, with the TOUCHEVENTF_ flags; true when the board took it and closed its input.
  bool Touch(HWND window, DWORD flags, LONG x, LONG y);

  bool cursor_showing = false;  // A finger hides it.
  bool unreadable = false;      // The points cannot be read.
  // What Windows leaves on the mouse messages that it makes: 0 for the mouse's own.
  LPARAM extra_info = 0;
  int closed = 0;

 private:
  BoardTouchInput system_;
  std::vector<TOUCHINPUT> points_;
  HTOUCHINPUT last_ = nullptr;
};

}  // namespace test
