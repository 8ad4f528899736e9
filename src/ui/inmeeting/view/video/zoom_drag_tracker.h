#pragma once

#include <functional>
#include <optional>
#include <utility>

#include "hv/message.h"

// Makes drags of the pointer messages of a window.
class ZoomDragTracker {
 public:
  // Shorter moves add up, which bounds the rate of redraws.
  static constexpr int kMinStep = 20;

  ZoomDragTracker(std::function<void(bool pressed)> on_press, std::function<void(POINT by)> on_drag)
      : on_press_(std::move(on_press)), on_drag_(std::move(on_drag)) {}

  // `bounds` is on the screen. A drag starts and moves only inside it, but ends anywhere.
  void Handle(const hv::Message& message, const RECT& bounds);
  void EndDrag();

 private:
  void MoveTo(POINT point);

  const std::function<void(bool pressed)> on_press_;
  const std::function<void(POINT by)> on_drag_;
  std::optional<POINT> last_;  // Only during a drag.
};
