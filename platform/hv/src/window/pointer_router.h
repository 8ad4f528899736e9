#pragma once

#include <optional>
#include <vector>

#include "basalt/timer.h"
#include "core/element.h"
#include "window/hover_tracker.h"
#include "window/tool_tip.h"

namespace hv {

class FocusManager;
class Window;

// Turns a window's mouse messages into the pointer messages and clicks of its elements. Points are
// on the screen.
class PointerRouter {
 public:
  PointerRouter(Window& window, FocusManager& focus);

  std::optional<LRESULT> OnNativeMessage(UINT message, WPARAM wparam, LPARAM lparam);
  void SendWheel(POINT point, int delta);
  // Other elements may have come to lie under the resting pointer.
  void Refresh();
  void RefreshHints(const Element& element);
  void Release(Element& subtree);
  void DismissToolTip() { tool_tip_.Dismiss(); }
  void ShowToolTipBeside(Element& element, const RECT& beside) {
    tool_tip_.ShowBeside(element, beside);
  }
  void OnFocusMoved(const Element* focused) { tool_tip_.FocusMoved(focused); }
  // Ends the press as a lost capture does; false when there is none.
  bool CancelHeldPress();

 private:
  // From the left button's going down until it comes up.
  struct Press {
    Held<> element;
    Held<> clickable;  // Around `element`; null when nothing there accepts a click.
    bool may_click = false;
    POINT start = {};
    std::optional<POINT> grip;  // Where it holds the window, if it may drag that.
    bool dragging = false;
    bool capture_lapsed = false;  // Released to no window; see `OnCaptureChanged`.
  };

  Element* HitAt(POINT point);
  // What takes input there: the element hit, or for a disabled one what lies around it.
  Element* TargetAt(POINT point);

  void WatchForLeave();
  void Track(POINT point);
  void OnMove(POINT point);
  void OnLeave();
  void OnLeftDown(POINT point, bool second);
  void OnCaptionDoubleClick();
  void OnLeftUp(POINT point);
  void OnRightDown(POINT point);
  void OnRightUp(POINT point);
  void UpdateCursor(POINT point);

  void DragWindow(POINT point);
  void ShowPressed(bool pressed);
  void OnCaptureChanged(HWND taker);
  void Recapture();
  Press EndPress();
  void CancelPress();

  Window& window_;
  FocusManager& focus_;
  HoverTracker hover_;
  ToolTip tool_tip_;
  POINT point_ = {};
  bool inside_ = false;
  basalt::Timer leave_check_;  // Runs while the pointer is inside.
  Press press_;
  std::vector<Held<>> shown_pressed_;
  Held<> last_pressed_;
  Held<> right_pressed_;
};

}  // namespace hv
