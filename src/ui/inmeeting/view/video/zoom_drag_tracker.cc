#include "ui/inmeeting/view/video/zoom_drag_tracker.h"

#include <cstdlib>

#include "hv/geometry.h"

void ZoomDragTracker::Handle(const hv::Message& message, const RECT& bounds) {
  const bool inside = hv::Contains(hv::Inflate(bounds, {.right = 1, .bottom = 1}), message.point);
  switch (message.id) {
    case hv::MessageId::kLeftDown:
      if (!inside) return;
      last_ = message.point;
      return on_press_(true);
    case hv::MessageId::kPointerMove:
      if (inside && last_) MoveTo(message.point);
      return;
    case hv::MessageId::kLeftUp:
    case hv::MessageId::kPointerLeave:
    case hv::MessageId::kCaptureLost:
      return EndDrag();
    default:
      return;
  }
}

void ZoomDragTracker::EndDrag() {
  if (std::exchange(last_, std::nullopt)) on_press_(false);
}

void ZoomDragTracker::MoveTo(POINT point) {
  const POINT by = point - *last_;
  if (std::abs(by.x) < kMinStep && std::abs(by.y) < kMinStep) return;
  last_ = point;
  on_drag_(by);
}
