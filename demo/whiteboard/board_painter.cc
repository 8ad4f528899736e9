/*
 * Turns a board's strokes into pixels. The canvas is cleared to paper, then the strokes go on in
 * the board's order, later ones over earlier ones. Each becomes text, a dot or a polyline with an
 * optional fill, once ToCanvas has scaled its points and width.
 */
#include "demo/whiteboard/board_painter.h"

#include <vector>

#include "xvisor/text.h"

namespace demo {
namespace {

// Filled shapes are see-through enough to show what lies under them.
constexpr xvisor::Color kFillAlpha = 0x59;

// Replaces the color's own alpha: 0xFFFF0000 becomes 0x59FF0000, about 35% opaque.
xvisor::Color Translucent(xvisor::Color color) { return (kFillAlpha << 24) | (color & 0xFFFFFF); }

void PaintText(xvisor::Canvas& canvas, const Stroke& item) {
  const xvisor::TextLayout layout(item.text, {.size = ToCanvas(canvas, item.width)});
  const xvisor::PointF at = ToCanvas(canvas, item.points[0]);
  layout.Draw(canvas, {static_cast<LONG>(at.x), static_cast<LONG>(at.y)}, item.color);
}

}  // namespace

// Both axes scale by the width, so proportions hold whatever the height: on a 1280 by 720 canvas
// {0.5, 0.5} lands at {640, 640}.
xvisor::PointF ToCanvas(const xvisor::Canvas& canvas, xvisor::PointF point) {
  const auto width = static_cast<float>(canvas.width());
  return {point.x * width, point.y * width};
}

float ToCanvas(const xvisor::Canvas& canvas, float length) {
  return length * static_cast<float>(canvas.width());
}

void PaintBoard(xvisor::Canvas& canvas, const Board& board) {
  canvas.Clear({0, 0, canvas.width(), canvas.height()}, kBoardPaper);
  for (const Stroke& stroke : board.strokes()) PaintStroke(canvas, stroke);
}

void PaintStroke(xvisor::Canvas& canvas, const Stroke& stroke) {
  if (!stroke.text.empty()) return PaintText(canvas, stroke);
  std::vector<xvisor::PointF> points;
  for (const xvisor::PointF point : OutlineOf(stroke)) points.push_back(ToCanvas(canvas, point));
  if (points.empty()) return;
  const float width = ToCanvas(canvas, stroke.width);
  // A single point makes no line, so it becomes a dot as wide as the pen.
  if (points.size() == 1) return canvas.FillCircle(points[0], width / 2, stroke.color);
  if (stroke.filled && stroke.shape != Shape::kLine) {
    canvas.FillPolygon(points, Translucent(stroke.color));
  }
  canvas.DrawPolyline(points, width, stroke.color);
}

}  // namespace demo
