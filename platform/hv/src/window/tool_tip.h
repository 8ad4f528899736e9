#pragma once

#include <string>

#include "basalt/timer.h"
#include "core/element.h"
#include "hv/window.h"

namespace hv {

// Shows the tip of the element on which the pointer rests. Its window exists only meanwhile.
class ToolTip {
 public:
  ~ToolTip() { Hide(); }

  // The pointer is on `element`, which may be null, or that element's tip has changed.
  void Follow(Element* element, POINT screen_point);
  // Shows nothing more until the pointer comes to another tip.
  void Dismiss();
  void Release(const Element& subtree);

 private:
  void Show();
  void Hide();

  Held<> source_;
  std::wstring text_;
  POINT pointer_ = {};
  bool dismissed_ = false;
  basalt::Timer delay_;
  ATL::CComPtr<IHVWin> window_;
};

}  // namespace hv
