#pragma once

#include <functional>

#include "core/element.h"

namespace hv {

class Window;

// While a key is being handled: whatever takes the focus meanwhile, in any window, shows it, as
// after Tab. So a menu that Enter opened marks the entry that it gave the keyboard to.
class KeyHandlingScope {
 public:
  KeyHandlingScope();
  ~KeyHandlingScope();
  KeyHandlingScope(const KeyHandlingScope&) = delete;
  KeyHandlingScope& operator=(const KeyHandlingScope&) = delete;
  static bool active();
  // Whether the last press in the thread's windows, of a key or of the pointer, was a key's.
  static bool keyboard_in_use();
  static void NotePointerPress();
};

// Remembers which element of a window has the focus. That element is told so, and drawn so, only
// while the window has the keyboard. As in a dialog of Windows, the window keeps it while it is
// hidden or another window has the keyboard, and the element that the program asked for meanwhile
// takes it when the keyboard comes; with none, the window's first control does. So the focus does
// not depend on when the system, or a window manager, gets round to activating the window.
class FocusManager {
 public:
  explicit FocusManager(Window& window) : window_(window) {}

  Element* focused() const { return focused_; }
  bool is_focus_visible() const { return focus_visible_; }

  // Also gives a shown window the keyboard. Null leaves the focus with the window itself.
  void Focus(Element* element);
  // The nearest focusable element, from `pressed` upwards, takes the focus. A press on what takes
  // none, as the video, leaves the focus where it is, but the next Tab goes on from there.
  void FocusByPointer(Element& pressed);
  // To the next or the previous focusable element in the order of the tree, going round, from the
  // focus or from where the pointer last pressed since.
  void MoveFocus(bool backwards);
  void Release(Element& subtree);
  // The first element, in the order of the tree, that passes `test` and that the user can reach:
  // shown, enabled and not covered by a page that lies over it.
  Element* FindReachable(const std::function<bool(const Element&)>& test);
  // The last such element, which is drawn over the others.
  Element* FindLastReachable(const std::function<bool(const Element&)>& test);
  void OnKeyboardChanged(bool window_has_keyboard);
  // The window, hidden until now, shows again.
  void OnShownAgain() { shown_again_ = true; }
  void OnLaidOut();
  // Tab or an arrow was pressed: from now on the focus is shown, as Windows shows its keyboard
  // cues from the first key that moves the keyboard, until the next press of the pointer.
  void OnNavigationKey() { SetFocusVisible(true); }

 private:
  // To the first stop of Tab that is one of its controls, not a button of its title bar, when it
  // takes the focus first; else to the default button.
  void FocusFirstControl();
  Element* DefaultButton();
  void SetFocusVisible(bool visible);
  Element* EffectiveFocus() const { return window_has_keyboard_ ? focused() : nullptr; }
  void Announce();
  void NotifyFocus(Held<> element, bool gained);
  Element* StopAfter(Element& going);

  Window& window_;
  Held<> focused_;
  Held<> tab_start_;  // Pressed since the focus last moved, where it takes none.
  Held<> announced_;  // Lags behind while listeners are being told.
  bool window_has_keyboard_ = false;
  bool focus_visible_ = false;
  bool awaits_control_ = false;  // It had the keyboard, but no control to give it to.
  bool shown_again_ = false;     // Since it was hidden, the keyboard has not come.
};

}  // namespace hv
