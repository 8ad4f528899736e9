#pragma once

#include <windows.h>

namespace hv {

class Element;

// What a tree of elements needs from the window at its root. All in device pixels.
class Host {
 public:
  virtual HWND hwnd() const = 0;
  // Where the root's 0,0 lies on the screen.
  virtual POINT ScreenOrigin() const = 0;

  virtual void SchedulePaint(const RECT& rect_in_window) = 0;
  // The root's layout has become stale: call EnsureLayout on a later turn, and before painting.
  virtual void ScheduleLayout() = 0;
  // A layout pass has given the root its bounds; nobody has been told of them yet.
  virtual void OnLaidOut() = 0;

  virtual void SetFocusedElement(Element* element) = 0;
  virtual Element* focused_element() const = 0;
  // True when the focus was last moved with the keyboard, so that it should be drawn.
  virtual bool IsFocusVisible() const = 0;

  // `subtree` was hidden or disabled, or is about to leave the window: it loses the focus, the
  // capture and, unless only disabled, the pointer.
  virtual void ReleaseInput(Element* subtree) = 0;
  // The tool tip or the cursor of `element` has changed.
  virtual void OnPointerHintsChanged(Element* element) = 0;
  // Shows the tip of `element`, which has the focus, below `beside` on the screen.
  virtual void ShowKeyboardToolTip(Element* element, const RECT& beside) = 0;

 protected:
  ~Host() = default;
};

}  // namespace hv
