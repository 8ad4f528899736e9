#pragma once

#include "demo/media/picture/picture.h"

namespace demo {

// A short presentation, whose slides turn by themselves.
class SlidePicture : public Picture {
 public:
  SIZE native_size() const override { return {1920, 1080}; }
  bool is_moving() const override { return false; }
  int64_t FrameAt(int64_t time_ms) const override;
  void Paint(xvisor::Canvas& canvas, int64_t frame) const override;
};

}  // namespace demo
