#pragma once

#include <initializer_list>
#include <span>
#include <string_view>

#include "xvisor/canvas.h"
#include "xvisor/text.h"

namespace demo {

using xvisor::Color;
using xvisor::PointF;

// `amount` of `to`, from 0 to 1.
Color Mix(Color from, Color to, float amount);

// Draws in the units of a design, whatever the size of the canvas. Cheap to copy.
class Sketch {
 public:
  using Points = std::initializer_list<PointF>;

  struct Box {
    float left;
    float top;
    float width;
    float height;
  };

  Sketch(xvisor::Canvas& canvas, float design_width);

  // The same canvas with its origin at `origin`, turned clockwise and enlarged about that point.
  Sketch At(PointF origin, float radians = 0, float zoom = 1) const;

  void Polygon(Points corners, Color color) const;
  // A round shape that is pulled towards each point. A point given twice makes a corner.
  void Blob(Points points, Color color) const;
  // The same from its right half, top to bottom, mirrored at x = 0.
  void SymmetricBlob(Points right_half, Color color) const;
  void Ellipse(PointF center, float radius_x, float radius_y, Color color) const;
  void Line(Points points, float width, Color color) const;
  // From `from` to `to`, bent towards `bend`.
  void Curve(PointF from, PointF bend, PointF to, float width, Color color) const;
  void Ring(PointF center, float radius, float width, Color color) const;

  // These stay upright.
  void Rect(const Box& box, Color color, float radius = 0) const;
  void Gradient(const Box& box, Color from, Color to, xvisor::Axis axis) const;
  void Text(std::wstring_view text, PointF at, float size, Color color, int weight = FW_NORMAL,
            xvisor::TextAlign anchor = xvisor::TextAlign::kLeft) const;

 private:
  void FillBlob(std::span<const PointF> points, Color color) const;
  PointF Map(PointF point) const;
  RECT Map(const Box& box) const;

  xvisor::Canvas* canvas_;
  PointF origin_;
  float scale_;
  float angle_ = 0;
};

}  // namespace demo
