#include "uikit/render/draw_primitive.h"

#include <type_traits>

namespace {

ATL::CComPtr<ID2D1SolidColorBrush> MakeBrush(const D2D1_COLOR_F& color, ID2D1RenderTarget& target) {
  ATL::CComPtr<ID2D1SolidColorBrush> brush;
  target.CreateSolidColorBrush(&color, nullptr, brush.Receive());
  return brush;
}

void Run(const draw_primitive::Bitmap& step, ID2D1RenderTarget& target) {
  if (!step.bitmap) return;
  target.DrawBitmap(step.bitmap, &step.destination, step.opacity,
                    D2D1_BITMAP_INTERPOLATION_MODE_LINEAR, &step.source);
}

void Run(const draw_primitive::Fill& step, ID2D1RenderTarget& target) {
  if (const auto brush = MakeBrush(step.color, target)) target.FillRectangle(&step.rect, brush);
}

void Run(const draw_primitive::Stroke& step, ID2D1RenderTarget& target) {
  if (const auto brush = MakeBrush(step.color, target)) {
    target.DrawRectangle(&step.rect, brush, step.width, nullptr);
  }
}

}  // namespace

void RunDrawList(const DrawList& list, ID2D1RenderTarget& target, const D2D1_MATRIX_3X2_F& base) {
  target.SetTransform(&base);
  for (const DrawPrimitive& primitive : list) {
    std::visit(
        [&](const auto& step) {
          if constexpr (std::is_same_v<std::decay_t<decltype(step)>, draw_primitive::Transform>) {
            target.SetTransform(step.matrix * base);
          } else {
            Run(step, target);
          }
        },
        primitive);
  }
  target.SetTransform(D2D1::Matrix3x2F::Identity());
}

D2D1_RECT_F ToRectF(const RECT& rect) {
  return {static_cast<float>(rect.left), static_cast<float>(rect.top),
          static_cast<float>(rect.right), static_cast<float>(rect.bottom)};
}

D2D1_COLOR_F ToColorF(uint32_t rgb, float alpha) {
  const auto channel = [rgb](int shift) { return static_cast<float>((rgb >> shift) & 0xFF) / 255; };
  return {channel(16), channel(8), channel(0), alpha};
}
