// The drawings that have no size of their own: colour, gradient and border.

#include <algorithm>
#include <cmath>
#include <optional>

#include "atl/ref_counted.h"
#include "hv/dpi.h"
#include "hv/drawing.h"
#include "xvisor/canvas.h"

namespace hv {
namespace {

template <typename Interface>
class ShapeDrawing : public ATL::RefCounted<Interface> {
 public:
  SIZE GetNaturalSize() override { return {}; }
};

class ColorDrawing : public ShapeDrawing<IHVColorDrawing> {
 public:
  explicit ColorDrawing(Color color) : color_(color) {}

  void Draw(xvisor::Canvas& canvas, const RECT& rect, float corner_radius) override {
    canvas.FillRoundRect(rect, corner_radius, color_);
  }
  void SetColor(Color color) override { color_ = color; }
  Color GetColor() override { return color_; }

 private:
  Color color_;
};

class GradientDrawing : public ShapeDrawing<IHVDrawing> {
 public:
  GradientDrawing(Color top, Color bottom) : top_(top), bottom_(bottom) {}

  void Draw(xvisor::Canvas& canvas, const RECT& rect, float corner_radius) override {
    canvas.FillGradient(rect, top_, bottom_, xvisor::Axis::kVertical, corner_radius);
  }

 private:
  const Color top_;
  const Color bottom_;
};

class BorderDrawing : public ShapeDrawing<IHVBorderDrawing> {
 public:
  BorderDrawing(Color color, float line_width) : color_(color), line_width_(line_width) {}

  void Draw(xvisor::Canvas& canvas, const RECT& rect, float corner_radius) override {
    const float scale = dpi::GetDPIScale();
    const float radius = radius_ ? *radius_ * scale : corner_radius;
    if (fill_) fill_->Draw(canvas, rect, radius);
    // Whole pixels keep the line crisp at any scale.
    if (line_width_ > 0) {
      canvas.StrokeRoundRect(rect, radius, std::max(std::floor(line_width_ * scale), 1.0f), color_);
    }
  }
  void SetLineWidth(float width) override { line_width_ = width; }
  void SetColor(Color color) override { color_ = color; }
  void SetRadius(float radius) override { radius_ = radius; }
  void SetFill(IHVDrawing* fill) override { fill_ = fill; }

 private:
  Color color_;
  float line_width_;
  std::optional<float> radius_;
  ATL::CComPtr<IHVDrawing> fill_;
};

}  // namespace

ATL::CComPtr<IHVColorDrawing> MakeColorDrawing(Color color) {
  return ATL::MakeRef<ColorDrawing>(color);
}

ATL::CComPtr<IHVDrawing> MakeGradientDrawing(Color top, Color bottom) {
  return ATL::MakeRef<GradientDrawing>(top, bottom);
}

ATL::CComPtr<IHVBorderDrawing> MakeBorderDrawing(Color color, float line_width) {
  return ATL::MakeRef<BorderDrawing>(color, line_width);
}

}  // namespace hv
