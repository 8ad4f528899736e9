#include "menu/marks.h"

#include <array>

#include "hv/dpi.h"

namespace hv {
namespace {

using Stroke = std::array<xvisor::PointF, 3>;

constexpr float kLineWidth = 1.5f;

Stroke StrokeOf(Mark mark) {
  if (mark == Mark::kCheck) return {{{3, 8.5f}, {6.5f, 12}, {13, 4.5f}}};
  if (mark == Mark::kChevronLeft) return {{{10, 4}, {6, 8}, {10, 12}}};
  if (mark == Mark::kChevronRight) return {{{8, 4}, {12, 8}, {8, 12}}};
  return {{{4, 6}, {8, 10}, {12, 6}}};
}

}  // namespace

RECT LeadingMarkBox(const RECT& area) {
  const int side = dpi::Scale(kMarkSize);
  return MakeRect({area.left, area.top + (Height(area) - side) / 2}, {side, side});
}

RECT TrailingMarkBox(const RECT& area) {
  const RECT box = LeadingMarkBox(area);
  return Offset(box, {area.right - box.right, 0});
}

void DrawMark(xvisor::Canvas& canvas, Mark mark, const RECT& box, Color color) {
  const float scale = dpi::GetDPIScale();
  Stroke stroke = StrokeOf(mark);
  for (xvisor::PointF& point : stroke) {
    point = {box.left + point.x * scale, box.top + point.y * scale};
  }
  canvas.DrawPolyline(stroke, kLineWidth * scale, color);
}

}  // namespace hv
