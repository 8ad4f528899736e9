/*
 * Arithmetic on rectangles whose right and bottom edges are exclusive. Intersect turns every empty
 * result into 0 x 0 at the origin, so callers can loop over it untested. Enclose leads from float
 * points to whole pixels, and Crop from a rectangle to the pixels in it.
 */
#pragma once

#include <algorithm>
#include <cmath>
#include <span>

#include "xvisor/types.h"

namespace xvisor {

inline int Width(const RECT& rect) { return rect.right - rect.left; }
inline int Height(const RECT& rect) { return rect.bottom - rect.top; }
inline SIZE SizeOf(const RECT& rect) { return {Width(rect), Height(rect)}; }
inline bool IsEmpty(const RECT& rect) { return rect.right <= rect.left || rect.bottom <= rect.top; }

inline bool IsValidSize(SIZE size) {
  return size.cx > 0 && size.cy > 0 && size.cx <= kMaxDimension && size.cy <= kMaxDimension;
}

inline RECT RectAt(POINT at, int width, int height) {
  return {at.x, at.y, at.x + width, at.y + height};
}

inline RECT Offset(const RECT& rect, int dx, int dy) {
  return {rect.left + dx, rect.top + dy, rect.right + dx, rect.bottom + dy};
}

inline RECT Intersect(const RECT& a, const RECT& b) {
  const RECT common = {std::max(a.left, b.left), std::max(a.top, b.top), std::min(a.right, b.right),
                       std::min(a.bottom, b.bottom)};
  return IsEmpty(common) ? RECT{} : common;
}

// The pixels that `points` touch when each is `margin` thick; empty if one is not a number.
inline RECT Enclose(std::span<const PointF> points, float margin = 0) {
  // Up to 2^24 a float holds every whole number exactly, and the conversion to LONG stays in
  // range.
  constexpr float kFar = 1 << 24;
  // The bounds start reversed, so a call without points returns an empty rectangle.
  PointF low = {kFar, kFar};
  PointF high = {-kFar, -kFar};
  for (const PointF& point : points) {
    if (!std::isfinite(point.x + point.y + margin)) return {};
    low = {std::min(low.x, point.x - margin), std::min(low.y, point.y - margin)};
    high = {std::max(high.x, point.x + margin), std::max(high.y, point.y + margin)};
  }
  const auto whole = [=](float value) { return static_cast<LONG>(std::clamp(value, -kFar, kFar)); };
  // Rounds outwards: 2.5 with a margin of 1 spans 1 to 4.
  return {whole(std::floor(low.x)), whole(std::floor(low.y)), whole(std::ceil(high.x)),
          whole(std::ceil(high.y))};
}

// The part `rect` of `pixels`, inside which it must lie.
template <typename T>
PixelSpan<T> Crop(PixelSpan<T> pixels, const RECT& rect) {
  // Copies nothing; the full stride still leads from row to row.
  return {pixels.Row(rect.top) + rect.left, Width(rect), Height(rect), pixels.stride};
}

}  // namespace xvisor
