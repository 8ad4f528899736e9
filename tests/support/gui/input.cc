/*
 * Queues mouse and keyboard events through SendInput, and records in two sets what is down, so
 * that a test that stops halfway can be cleaned up. The record holds only for what passes through
 * SendKey and SendButton. The Unicode events of SendCharacter bypass it, as they go down and up in
 * one call.
 */
#include "support/gui/input.h"

#include <set>

namespace test {
namespace {

std::set<UINT> g_pressed_keys;
std::set<MouseButton> g_pressed_buttons;

void Send(const MOUSEINPUT& mouse) {
  INPUT input = {.type = INPUT_MOUSE, .mi = mouse};
  SendInput(1, &input, sizeof(input));
}

void Send(const KEYBDINPUT& keyboard) {
  INPUT input = {.type = INPUT_KEYBOARD, .ki = keyboard};
  SendInput(1, &input, sizeof(input));
}

// Absolute positions run from 0 to 65535 across the screen. This aims at the pixel's middle.
LONG Normalize(LONG pixel, int screen_metric) {
  // On a screen 1920 pixels wide, pixel 100 gives (6553600 + 32768) / 1920 = 3430, which maps back
  // to 100.49 and so to pixel 100. The sum fits a LONG up to pixel 32767.
  constexpr int kRange = 65536;
  return (pixel * kRange + kRange / 2) / GetSystemMetrics(screen_metric);
}

// These would otherwise count as keys of the number pad.
bool IsExtendedKey(UINT key) {
  return (key >= VK_PRIOR && key <= VK_DOWN) || key == VK_INSERT || key == VK_DELETE;
}

}  // namespace

void SendPointerMove(POINT screen_point) {
  Send(MOUSEINPUT{.dx = Normalize(screen_point.x, SM_CXSCREEN),
                  .dy = Normalize(screen_point.y, SM_CYSCREEN),
                  .dwFlags = MOUSEEVENTF_MOVE | MOUSEEVENTF_ABSOLUTE});
}

void SendButton(MouseButton button, bool down) {
  const bool left = button == MouseButton::kLeft;
  if (down) {
    g_pressed_buttons.insert(button);
    Send(MOUSEINPUT{.dwFlags = DWORD(left ? MOUSEEVENTF_LEFTDOWN : MOUSEEVENTF_RIGHTDOWN)});
  } else {
    g_pressed_buttons.erase(button);
    Send(MOUSEINPUT{.dwFlags = DWORD(left ? MOUSEEVENTF_LEFTUP : MOUSEEVENTF_RIGHTUP)});
  }
}

void SendWheel(int notches) {
  Send(MOUSEINPUT{.mouseData = static_cast<DWORD>(notches * WHEEL_DELTA),
                  .dwFlags = MOUSEEVENTF_WHEEL});
}

void SendKey(UINT key, bool down) {
  DWORD flags = IsExtendedKey(key) ? KEYEVENTF_EXTENDEDKEY : 0;
  if (down) {
    g_pressed_keys.insert(key);
  } else {
    g_pressed_keys.erase(key);
    flags |= KEYEVENTF_KEYUP;
  }
  Send(KEYBDINPUT{.wVk = static_cast<WORD>(key),
                  .wScan = static_cast<WORD>(MapVirtualKeyW(key, MAPVK_VK_TO_VSC)),
                  .dwFlags = flags});
}

void SendCharacter(wchar_t character) {
  constexpr BYTE kShift = 1;
  const SHORT stroke = VkKeyScanW(character == L'\n' ? L'\r' : character);
  // VkKeyScanW gives the key in the low byte and the modifiers in the high one. On a US layout 'A'
  // has 1 there, and is sent with Shift. A character that the layout lacks has 0xFF, and one that
  // needs Control or Alt has 2 or more, so both go as Unicode.
  if (character > L'~' || HIBYTE(stroke) > kShift) {
    Send(KEYBDINPUT{.wScan = character, .dwFlags = KEYEVENTF_UNICODE});
    Send(KEYBDINPUT{.wScan = character, .dwFlags = KEYEVENTF_UNICODE | KEYEVENTF_KEYUP});
    return;
  }
  const bool shifted = HIBYTE(stroke) == kShift;
  if (shifted) SendKey(VK_SHIFT, /*down=*/true);
  SendKey(LOBYTE(stroke), /*down=*/true);
  SendKey(LOBYTE(stroke), /*down=*/false);
  if (shifted) SendKey(VK_SHIFT, /*down=*/false);
}

// SendKey and SendButton take what they release out of the sets, which is what ends these loops.
void ReleaseKeysAndButtons() {
  while (!g_pressed_keys.empty()) SendKey(*g_pressed_keys.begin(), /*down=*/false);
  while (!g_pressed_buttons.empty()) SendButton(*g_pressed_buttons.begin(), /*down=*/false);
}

}  // namespace test
