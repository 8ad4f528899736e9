#pragma once

#include <memory>

#include "demo/media/picture/picture.h"

namespace demo {

struct SlideTexts;

// A short presentation, whose slides turn by themselves. Its texts are in the user's language.
class SlidePicture : public Picture {
 public:
  // Looks the texts up here, because painting may run on another thread.
  SlidePicture();
  ~SlidePicture() override;

  SIZE native_size() const override { return {1920, 1080}; }
  bool is_moving() const override { return false; }
  int64_t FrameAt(int64_t time_ms) const override;
  void Paint(xvisor::Canvas& canvas, int64_t frame) const override;

 private:
  std::unique_ptr<const SlideTexts> texts_;
};

}  // namespace demo
