#pragma once

#include <optional>
#include <string>

#include "basalt/timer.h"
#include "core/element.h"
#include "hv/window.h"

namespace hv {

// Shows the tip of the element on which the pointer rests, or of the one that the keyboard has
// reached, beside it. Its window exists only meanwhile.
class ToolTip {
 public:
  ~ToolTip() { Hide(); }

  // The pointer is on `element`, which may be null, or that element's tip has changed.
  void Follow(Element* element, POINT screen_point);
  // At once below `beside`, on the screen, until the pointer moves or the focus leaves `element`.
  void ShowBeside(Element& element, const RECT& beside);
  void FocusMoved(const Element* focused);
  // Shows nothing more until the pointer comes to another tip.
  void Dismiss();
  void Release(const Element& subtree);

 private:
  void Show();
  void Hide();

  Held<> source_;
  std::wstring text_;
  POINT pointer_ = {};
  std::optional<RECT> beside_;  // Shown for the keyboard.
  bool dismissed_ = false;
  basalt::Timer delay_;
  ATL::CComPtr<IHVWin> window_;
};

}  // namespace hv
