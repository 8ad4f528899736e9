#pragma once

#include <vector>

#include "core/element.h"

namespace hv {

// Keeps the line of elements, from the root down, that the pointer is inside, and tells each when
// it is entered and left.
class HoverTracker {
 public:
  explicit HoverTracker(Element& root) : root_(root) {}

  Element* target() const { return target_; }
  // Null when the pointer has left the window.
  void MoveTo(Element* target, POINT screen_point);

 private:
  // The outermost element around the target that has not been entered; null when there is none.
  Element* NextToEnter() const;

  Element& root_;
  Held<> target_;
  std::vector<Held<>> entered_;
};

}  // namespace hv
