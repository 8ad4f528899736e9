/*
 * Turns shapes given in design units into canvas pixels. The drawing methods pass their points
 * through Map, which scales, turns and shifts them, while widths, radii and text sizes are only
 * multiplied by the scale. Curves, blobs and ellipses are flattened into short straight segments
 * before they reach the canvas. At copies the sketch with a new origin, angle and scale, so
 * drawings nest without any state to restore afterwards.
 */
#include "demo/media/picture/sketch.h"

#include <cmath>
#include <numbers>
#include <ranges>
#include <vector>

namespace demo {
namespace {

constexpr int kCurveSteps = 8;
constexpr int kEllipseSteps = 40;

PointF Between(PointF a, PointF b, float t) {
  return {std::lerp(a.x, b.x, t), std::lerp(a.y, b.y, t)};
}

// Leaves out `to`, at which the next curve starts.
void AppendCurve(PointF from, PointF bend, PointF to, std::vector<PointF>& outline) {
  for (int step = 0; step < kCurveSteps; ++step) {
    const float t = static_cast<float>(step) / kCurveSteps;
    // Blending the two blends gives a quadratic curve: from (0, 0) to (10, 10) with the bend at
    // (10, 0), t = 0.5 gives (7.5, 2.5).
    outline.push_back(Between(Between(from, bend, t), Between(bend, to, t), t));
  }
}

}  // namespace

Color Mix(Color from, Color to, float amount) {
  Color mixed = 0;
  for (const int shift : {0, 8, 16, 24}) {
    // The four bytes are blended separately. An amount outside 0 to 1 could push a channel past
    // its byte and into its neighbours.
    const auto channel = [shift](Color color) { return static_cast<float>(color >> shift & 0xFF); };
    mixed |= static_cast<Color>(std::lround(std::lerp(channel(from), channel(to), amount)))
             << shift;
  }
  return mixed;
}

Sketch::Sketch(xvisor::Canvas& canvas, float design_width)
    : canvas_(&canvas), scale_(static_cast<float>(canvas.width()) / design_width) {}

Sketch Sketch::At(PointF origin, float radians, float zoom) const {
  Sketch moved = *this;
  // Map runs on this sketch, not on the copy, so `origin` is in the parent's units and the new
  // turn and zoom leave it in place.
  moved.origin_ = Map(origin);
  moved.angle_ += radians;
  moved.scale_ *= zoom;
  return moved;
}

void Sketch::Polygon(Points corners, Color color) const {
  std::vector<PointF> outline;
  for (const PointF corner : corners) outline.push_back(Map(corner));
  canvas_->FillPolygon(outline, color);
}

void Sketch::Blob(Points points, Color color) const { FillBlob(points, color); }

void Sketch::SymmetricBlob(Points right_half, Color color) const {
  std::vector<PointF> points = right_half;
  // Going back up in reverse keeps the outline in one direction. A first or last point at x = 0
  // ends up next to its own mirror image and so makes a corner.
  for (const PointF point : std::views::reverse(right_half)) points.push_back({-point.x, point.y});
  FillBlob(points, color);
}

void Sketch::Ellipse(PointF center, float radius_x, float radius_y, Color color) const {
  std::vector<PointF> outline;
  for (int step = 0; step < kEllipseSteps; ++step) {
    const float angle = 2 * std::numbers::pi_v<float> * static_cast<float>(step) / kEllipseSteps;
    outline.push_back(
        Map(PointF{center.x + radius_x * std::cos(angle), center.y + radius_y * std::sin(angle)}));
  }
  canvas_->FillPolygon(outline, color);
}

void Sketch::Line(Points points, float width, Color color) const {
  std::vector<PointF> line;
  for (const PointF point : points) line.push_back(Map(point));
  canvas_->DrawPolyline(line, width * scale_, color);
}

void Sketch::Curve(PointF from, PointF bend, PointF to, float width, Color color) const {
  std::vector<PointF> line;
  AppendCurve(Map(from), Map(bend), Map(to), line);
  line.push_back(Map(to));
  canvas_->DrawPolyline(line, width * scale_, color);
}

void Sketch::Ring(PointF center, float radius, float width, Color color) const {
  canvas_->StrokeCircle(Map(center), radius * scale_, width * scale_, color);
}

void Sketch::Rect(const Box& box, Color color, float radius) const {
  canvas_->FillRoundRect(Map(box), radius * scale_, color);
}

void Sketch::Gradient(const Box& box, Color from, Color to, xvisor::Axis axis) const {
  canvas_->FillGradient(Map(box), from, to, axis);
}

void Sketch::Text(std::wstring_view text, PointF at, float size, Color color, int weight,
                  xvisor::TextAlign anchor) const {
  // The layout is made at the scaled size, so its measured width is in pixels and the anchor is
  // applied after mapping.
  const xvisor::TextLayout layout(text, {.size = size * scale_, .weight = weight});
  const PointF corner = Map(at);
  POINT origin = {std::lround(corner.x), std::lround(corner.y)};
  if (anchor == xvisor::TextAlign::kCenter) origin.x -= layout.Size().cx / 2;
  if (anchor == xvisor::TextAlign::kRight) origin.x -= layout.Size().cx;
  layout.Draw(*canvas_, origin, color);
}

void Sketch::FillBlob(std::span<const PointF> points, Color color) const {
  std::vector<PointF> outline;
  for (size_t i = 0; i < points.size(); ++i) {
    const PointF before = Map(points[i]);
    const PointF bend = Map(points[(i + 1) % points.size()]);
    const PointF after = Map(points[(i + 2) % points.size()]);
    // Each piece runs from midpoint to midpoint and starts where the last one ended, so the
    // outline closes by itself. For a square of side 10, the first piece goes from (5, 0) to (10,
    // 5), bent towards (10, 0).
    AppendCurve(Between(before, bend, 0.5f), bend, Between(bend, after, 0.5f), outline);
  }
  canvas_->FillPolygon(outline, color);
}

PointF Sketch::Map(PointF point) const {
  const float cos = std::cos(angle_) * scale_;
  const float sin = std::sin(angle_) * scale_;
  return {origin_.x + point.x * cos - point.y * sin, origin_.y + point.x * sin + point.y * cos};
}

RECT Sketch::Map(const Box& box) const {
  const PointF corner = Map(PointF{box.left, box.top});
  // Only the corner is turned with the sketch. Edges are rounded, not the size, so equal boxes may
  // differ by a pixel: at scale 0.5, a width of 3 covers 0 to 2 from left 0, but 1 to 2 from left
  // 1.
  return {std::lround(corner.x), std::lround(corner.y), std::lround(corner.x + box.width * scale_),
          std::lround(corner.y + box.height * scale_)};
}

}  // namespace demo
