#pragma once

#include "demo/media/picture/look.h"
#include "demo/media/picture/picture.h"

namespace demo {

// A person in a room. The user's own camera shows the virtual background in place of the room,
// when one is applied.
class CameraPicture : public Picture {
 public:
  explicit CameraPicture(const Look& look, bool own = false) : look_(look), own_(own) {}

  SIZE native_size() const override { return {1280, 720}; }
  bool is_moving() const override { return true; }
  int64_t FrameAt(int64_t time_ms) const override { return time_ms / kFrameMs; }
  void Paint(xvisor::Canvas& canvas, int64_t frame) const override;

 private:
  static constexpr int kFrameMs = 20;

  const Look look_;
  const bool own_;
  mutable xvisor::TexturePtr room_;  // Painted with the first frame of its size.
};

}  // namespace demo
