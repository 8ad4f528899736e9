#pragma once

#include <functional>

#include "core/element.h"

namespace hv {

// While it lives, tells when a window moves, is hidden or loses the activation.
class WindowWatch {
 public:
  WindowWatch(Element* window, std::function<void()> on_disturbed);
  WindowWatch(const WindowWatch&) = delete;
  WindowWatch& operator=(const WindowWatch&) = delete;
  ~WindowWatch() { window_->RemoveListener(listener_.Get()); }

 private:
  Held<> window_;
  ATL::CComPtr<IHVMessageListener> listener_;
};

}  // namespace hv
