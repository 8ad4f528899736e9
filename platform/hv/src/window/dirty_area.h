#pragma once

#include <utility>
#include <vector>

#include "hv/geometry.h"

namespace hv {

// What needs painting, as a few rectangles that do not touch each other.
class DirtyArea {
 public:
  void Add(RECT rect);
  void Add(HRGN region);
  std::vector<RECT> Take() { return std::exchange(rects_, {}); }

 private:
  std::vector<RECT> rects_;
};

}  // namespace hv
