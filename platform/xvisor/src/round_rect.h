#pragma once

#include <algorithm>
#include <cmath>

#include "pixel_math.h"
#include "xvisor/types.h"

namespace xvisor {

// A rectangle with rounded corners, as a field of distances from its outline.
class RoundRect {
 public:
  RoundRect(PointF center, PointF half_size, const Radii& radii)
      : center_(center), half_size_(half_size) {
    const auto fit = [limit = std::min(half_size.x, half_size.y)](float radius) {
      return radius > 0 && limit > 0 ? std::min(radius, limit) : 0;
    };
    radii_ = {fit(radii.top_left), fit(radii.top_right), fit(radii.bottom_right),
              fit(radii.bottom_left)};
  }

  RoundRect(const RECT& rect, const Radii& radii)
      : RoundRect({(rect.left + rect.right) / 2.0f, (rect.top + rect.bottom) / 2.0f},
                  {(rect.right - rect.left) / 2.0f, (rect.bottom - rect.top) / 2.0f}, radii) {}

  float LargestRadius() const {
    return std::max({radii_.top_left, radii_.top_right, radii_.bottom_right, radii_.bottom_left});
  }

  // Negative inside.
  float DistanceTo(PointF point) const {
    const float x = point.x - center_.x;
    const float y = point.y - center_.y;
    const float radius = y < 0 ? (x < 0 ? radii_.top_left : radii_.top_right)
                               : (x < 0 ? radii_.bottom_left : radii_.bottom_right);
    const float dx = std::abs(x) - half_size_.x + radius;
    const float dy = std::abs(y) - half_size_.y + radius;
    return (dx > 0 && dy > 0 ? std::sqrt(dx * dx + dy * dy) : std::max(dx, dy)) - radius;
  }

  // How much of the pixel around `point` lies deeper inside than `inset`.
  float Coverage(PointF point, float inset = 0) const {
    return std::clamp(0.5f - inset - DistanceTo(point), 0.0f, 1.0f);
  }

 private:
  PointF center_;
  PointF half_size_;
  Radii radii_;
};

// Calls `paint(x, y, count, coverage byte)` for all of `visible`. The coverage may vary along a row
// only within `margin` of the sides of `bounds`, so what lies between is one run.
template <typename CoverageAt, typename Paint>
void ForEachRun(const RECT& bounds, const RECT& visible, float margin, CoverageAt coverage_at,
                Paint paint) {
  const int side = static_cast<int>(std::ceil(std::min<float>(kMaxDimension, margin)));
  const int run_start = bounds.left + side;
  const int run_end = std::min<int>(bounds.right - side, visible.right);
  for (int y = visible.top; y < visible.bottom; ++y) {
    for (int x = visible.left; x < visible.right;) {
      const int count = x >= run_start && x < run_end ? run_end - x : 1;
      paint(x, y, count, ToByte(coverage_at(PointF{x + 0.5f, y + 0.5f})));
      x += count;
    }
  }
}

}  // namespace xvisor
