#pragma once

#include <optional>
#include <set>

#include "core/element.h"

namespace hv {

class FocusManager;
class Window;

// Sends a window's keys to its focused element, and acts on those that nobody handles, as Windows
// does: Tab and Shift+Tab walk the controls; Space presses or toggles the focused control; Enter
// presses the focused push button, or else the default button; Escape closes the pop-up that was
// shown last, else the one that lies in the window, else hides the window if Escape hides it, else
// presses the cancel button. A key that is held, or the Enter that moved the focus to a button,
// presses nothing.
class KeyboardRouter {
 public:
  KeyboardRouter(Window& window, FocusManager& focus) : window_(window), focus_(focus) {}

  void AddHotKey(UINT key) { hot_keys_.insert(key); }
  // `source` got the message; it is another window when this one borrows its keyboard.
  std::optional<LRESULT> OnNativeMessage(HWND source, UINT message, WPARAM wparam, LPARAM lparam);

 private:
  Element* Target() const;
  // True when it was handled.
  bool Send(MessageId id, UINT key);
  void OnKeyDown(HWND source, UINT key, bool repeated);
  bool ActOnKey(UINT key, bool repeated);
  // What Space presses: the focused element, when it takes clicks and no text.
  Element* FocusedControl() const;
  Element* ButtonForEnter() const;
  Element* FindByRole(KeyRole role) const;
  // Hides the pop-up of this window, or this window itself, that Escape dismisses.
  bool DismissPopup() const;
  // Hides the pop-up that lies in this window and is drawn over the others, else this window when
  // it is one that Escape hides.
  bool HideByEscape() const;

  Window& window_;
  FocusManager& focus_;
  std::set<UINT> hot_keys_;
};

}  // namespace hv
