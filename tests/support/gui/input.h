// Real input, as a mouse and a keyboard would send it. It is only queued here.
#pragma once

#include <windows.h>

namespace test {

enum class MouseButton { kLeft, kRight };

void SendPointerMove(POINT screen_point);
void SendButton(MouseButton button, bool down);
void SendWheel(int notches);
void SendKey(UINT key, bool down);
// With the keys that make it where the keyboard has them.
void SendCharacter(wchar_t character);
// Lets go of whatever a test has left pressed.
void ReleaseKeysAndButtons();

}  // namespace test
