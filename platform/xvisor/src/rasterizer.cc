#include "rasterizer.h"

#include <algorithm>
#include <cmath>

#include "geometry.h"
#include "pixel_math.h"

namespace xvisor {
namespace {

float DistanceToSegment(PointF point, PointF from, PointF to) {
  const PointF line = {to.x - from.x, to.y - from.y};
  const PointF offset = {point.x - from.x, point.y - from.y};
  const float square = line.x * line.x + line.y * line.y;
  const float along =
      square > 0 ? std::clamp((offset.x * line.x + offset.y * line.y) / square, 0.0f, 1.0f) : 0;
  const PointF gap = {offset.x - along * line.x, offset.y - along * line.y};
  return std::sqrt(gap.x * gap.x + gap.y * gap.y);
}

}  // namespace

Rasterizer::Rasterizer(const RECT& bounds)
    : bounds_(bounds),
      width_(Width(bounds)),
      height_(Height(bounds)),
      changes_(static_cast<size_t>(width_ + 1) * height_) {}

void Rasterizer::AddPolygon(std::span<const PointF> points) {
  const auto local = [&](size_t i) {
    const PointF& point = points[i % points.size()];
    return PointF{point.x - bounds_.left, point.y - bounds_.top};
  };
  for (size_t i = 0; i < points.size(); ++i) AddEdge(local(i), local(i + 1));
}

void Rasterizer::AddEdge(PointF from, PointF to) {
  const float direction = from.y < to.y ? 1 : -1;
  if (direction < 0) std::swap(from, to);
  const float top = std::max(from.y, 0.0f);
  const float bottom = std::min<float>(to.y, height_);
  if (top >= bottom) return;

  const auto x_at = [&](float y) {
    return std::lerp(from.x, to.x, (y - from.y) / (to.y - from.y));
  };
  for (int y = static_cast<int>(top); y < bottom; ++y) {
    const float y0 = std::max<float>(y, top);
    const float y1 = std::min<float>(y + 1, bottom);
    const float x0 = x_at(y0);
    const float x1 = x_at(y1);
    AddCrossing(&changes_[static_cast<size_t>(y) * (width_ + 1)], std::min(x0, x1),
                std::max(x0, x1), (y1 - y0) * direction);
  }
}

// The edge runs through the row between `x0` and `x1`, over a signed `height`.
void Rasterizer::AddCrossing(float* row, float x0, float x1, float height) const {
  constexpr float kNarrowest = 1.0f / 256;
  if (x0 >= width_) return;
  if (x1 <= 0) {
    row[0] += height;
    return;
  }
  x1 = std::max(x1, x0 + kNarrowest);
  const float height_per_x = height / (x1 - x0);
  if (x0 < 0) row[0] -= x0 * height_per_x;
  for (int x = static_cast<int>(std::max(x0, 0.0f)); x < width_ && x < x1; ++x) {
    const float left = std::max<float>(x, x0);
    const float right = std::min<float>(x + 1, x1);
    const float share = (right - left) * height_per_x;
    const float middle = (left + right) / 2 - x;
    row[x] += share * (1 - middle);
    row[x + 1] += share * middle;
  }
}

Mask Rasterizer::Finish() const {
  Mask mask = {bounds_, std::vector<uint8_t>(static_cast<size_t>(width_) * height_)};
  auto change = changes_.begin();
  auto coverage = mask.coverage.begin();
  for (int y = 0; y < height_; ++y, ++change) {
    float sum = 0;
    for (int x = 0; x < width_; ++x) {
      sum += *change++;
      *coverage++ = static_cast<uint8_t>(ToByte(std::abs(sum)));
    }
  }
  return mask;
}

Mask RasterizePolyline(std::span<const PointF> points, float width, const RECT& bounds) {
  Mask mask = {bounds, std::vector<uint8_t>(static_cast<size_t>(Width(bounds)) * Height(bounds))};
  const float reach = width / 2 + 0.5f;
  for (size_t i = 0; i < points.size(); ++i) {
    const PointF ends[] = {points[i > 0 ? i - 1 : 0], points[i]};
    const RECT area = Intersect(Enclose(ends, reach), bounds);
    for (int y = area.top; y < area.bottom; ++y) {
      for (int x = area.left; x < area.right; ++x) {
        const float distance = DistanceToSegment({x + 0.5f, y + 0.5f}, ends[0], ends[1]);
        uint8_t& coverage = mask.coverage[(y - bounds.top) * Width(bounds) + x - bounds.left];
        coverage = std::max(coverage, static_cast<uint8_t>(ToByte(reach - distance)));
      }
    }
  }
  return mask;
}

}  // namespace xvisor
