#pragma once

#include <string>
#include <string_view>

#include "hv/frame.h"
#include "support/gui/driver.h"

namespace test {

// The deepest element under `frame` that has the keyboard, or null.
inline IHVFrame* FocusedIn(IHVFrame* frame) {
  if (!frame) return nullptr;
  for (const auto& child : frame->GetChildren()) {
    if (IHVFrame* const found = FocusedIn(child)) return found;
  }
  return frame->HasFocus() ? frame : nullptr;
}

// Its name; empty when none has it.
inline std::wstring FocusedName(IHVFrame* frame) {
  IHVFrame* const focused = FocusedIn(frame);
  return focused ? std::wstring(focused->GetName()) : std::wstring();
}

// Waits until a window of the program is active and the element of that name under `window` has
// the keyboard, as after a pop-up that had the activation went away.
inline bool WaitForKeyboardOn(Driver& user, const Target& window, std::wstring_view name) {
  return user.WaitUntil(
      [&] { return GetActiveWindow() != nullptr && FocusedName(user.Find(window)) == name; });
}

// Presses Tab, at most `most` times, until the element of that name under `window` has the
// keyboard; whether it came to have it.
inline bool TabTo(Driver& user, const Target& window, std::wstring_view name, int most = 40) {
  for (int step = 0; step < most && FocusedName(user.Find(window)) != name; ++step) {
    user.Press(VK_TAB);
  }
  return FocusedName(user.Find(window)) == name;
}

}  // namespace test
