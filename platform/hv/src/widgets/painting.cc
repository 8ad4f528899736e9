#include "widgets/painting.h"

#include <vector>

namespace hv {

int AlignedOffset(Align align, int spare) {
  if (align == Align::kCenter) return spare / 2;
  return align == Align::kEnd ? spare : 0;
}

xvisor::PointF PointIn(const RECT& rect, float x, float y) {
  return {static_cast<float>(rect.left) + static_cast<float>(Width(rect)) * x,
          static_cast<float>(rect.top) + static_cast<float>(Height(rect)) * y};
}

float ScaleExactly(float logical) { return logical * dpi::GetDPIScale(); }

void PaintRangeRing(xvisor::Canvas& canvas, const xvisor::TextLayout& layout, POINT origin,
                    xvisor::TextRange range, IHVDrawing& ring) {
  const int room = static_cast<int>(ScaleExactly(2));
  for (const RECT& part : layout.RangeRects(range)) {
    ring.Draw(canvas, Inflate(Offset(part, origin), {room, room / 2, room, room / 2}),
              ScaleExactly(2));
  }
}

void DrawTinted(xvisor::Canvas& canvas, IHVDrawing& drawing, const RECT& rect, float corner_radius,
                Color tint) {
  if (tint == 0) return drawing.Draw(canvas, rect, corner_radius);

  const RECT visible = Intersect(rect, canvas.ClipBounds());
  if (IsEmpty(visible)) return;
  const int width = Width(visible);
  const int height = Height(visible);
  std::vector<xvisor::Pixel> pixels(static_cast<size_t>(width) * height);
  xvisor::Canvas shape(xvisor::Pixels{pixels.data(), width, height, width});
  drawing.Draw(shape, Offset(rect, POINT{} - OriginOf(visible)), corner_radius);
  canvas.DrawCanvas(shape, OriginOf(visible), xvisor::BlendOptions{.tint = tint});
}

bool ShowsFocus(Element& element) {
  const Host* host = element.host();
  return host && (element.states() & kFocused) && host->IsFocusVisible();
}

}  // namespace hv
