#pragma once

#include <cstdint>
#include <memory>
#include <string_view>

#include "xvisor/canvas.h"

namespace demo {

// What a stream shows, as a function of time.
class Picture {
 public:
  // `beauty`, from 0 to 1, is for the cameras of this computer.
  static std::unique_ptr<Picture> ForStream(std::string_view stream_id, float beauty = 0);

  virtual ~Picture() = default;

  virtual SIZE native_size() const = 0;
  // Whether it changes many times a second.
  virtual bool is_moving() const = 0;

  // Equal numbers stand for equal frames.
  virtual int64_t FrameAt(int64_t time_ms) const = 0;
  // Fills the canvas, which has the picture's proportions.
  virtual void Paint(xvisor::Canvas& canvas, int64_t frame) const = 0;
};

}  // namespace demo
