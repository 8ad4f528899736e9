#pragma once

#include "demo/media/picture/look.h"
#include "demo/media/picture/picture.h"

namespace demo {

// A person in a room.
class CameraPicture : public Picture {
 public:
  explicit CameraPicture(const Look& look) : look_(look) {}

  SIZE native_size() const override { return {1280, 720}; }
  bool is_moving() const override { return true; }
  int64_t FrameAt(int64_t time_ms) const override { return time_ms / kFrameMs; }
  void Paint(xvisor::Canvas& canvas, int64_t frame) const override;

 private:
  static constexpr int kFrameMs = 20;

  const Look look_;
  mutable xvisor::TexturePtr room_;  // Painted with the first frame.
};

}  // namespace demo
