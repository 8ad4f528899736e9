#pragma once

#include <cstdint>
#include <span>
#include <vector>

#include "xvisor/types.h"

namespace xvisor {

// One coverage byte for each pixel of `bounds`.
struct Mask {
  POINT origin() const { return {bounds.left, bounds.top}; }
  PixelSpan<const uint8_t> span() const {
    const int width = bounds.right - bounds.left;
    return {coverage.data(), width, static_cast<int>(bounds.bottom - bounds.top), width};
  }

  RECT bounds{};
  std::vector<uint8_t> coverage;
};

// Turns closed outlines into exact area coverage. Each edge notes, cell by cell, by how much it
// changes the coverage to its right; summing along a row then gives every pixel's value.
class Rasterizer {
 public:
  // Outlines may reach beyond `bounds`.
  explicit Rasterizer(const RECT& bounds);

  void AddPolygon(std::span<const PointF> points);
  Mask Finish() const;

 private:
  void AddEdge(PointF from, PointF to);
  void AddCrossing(float* row, float x0, float x1, float height) const;

  const RECT bounds_;
  const int width_;
  const int height_;
  std::vector<float> changes_;  // One spare cell ends each row.
};

// The coverage of a line of `width` through `points`, with round ends and joints, within `bounds`.
Mask RasterizePolyline(std::span<const PointF> points, float width, const RECT& bounds);

}  // namespace xvisor
