#include "window/window_shape.h"

#include <algorithm>
#include <array>
#include <cmath>

#include "hv/theme.h"

namespace hv {
namespace {

// Light falls from above: the shadow is shifted downwards by this part of the band.
constexpr int kDropDivisor = 4;

void DrawShadow(xvisor::Canvas& canvas, const WindowShape& shape) {
  if (shape.shadow_image) return shape.shadow_image->Draw(canvas, shape.bounds, 0);

  const int band = std::min({shape.body.left, shape.body.top, shape.bounds.right - shape.body.right,
                             shape.bounds.bottom - shape.body.bottom});
  if (band <= 0) return;
  const int drop = band / kDropDivisor;
  canvas.DrawShadow(Offset(shape.body, {0, drop}), shape.radius, static_cast<float>(band - drop),
                    theme::GetColor("shadow"));
}

bool ReachesRim(const RECT& rect, const WindowShape& shape) {
  const int corner = static_cast<int>(std::ceil(shape.radius));
  return Intersect(rect, Deflate(shape.body, {0, corner, 0, corner})) != rect &&
         Intersect(rect, Deflate(shape.body, {corner, 0, corner, 0})) != rect;
}

// Disjoint rectangles that cover all but the inside of the body, away from its corners, where the
// shadow is hidden and the canvas stays as it is.
std::array<RECT, 4> RimPieces(const WindowShape& shape) {
  const auto corner = static_cast<LONG>(std::ceil(shape.radius));
  const RECT& outer = shape.bounds;
  const LONG top = std::min(shape.body.top + corner, outer.bottom);
  const LONG bottom = std::max(top, shape.body.bottom - corner);
  const LONG left = std::min(shape.body.left + corner, outer.right);
  const LONG right = std::max(left, shape.body.right - corner);
  return {RECT{outer.left, outer.top, outer.right, top},
          RECT{outer.left, bottom, outer.right, outer.bottom}, RECT{outer.left, top, left, bottom},
          RECT{right, top, outer.right, bottom}};
}

// Within `part`, puts what has been painted over the shadow.
void SlipShadowUnder(xvisor::Canvas& canvas, const WindowShape& shape, const RECT& part) {
  xvisor::Canvas layer(Width(part), Height(part));
  layer.Translate(-part.left, -part.top);
  DrawShadow(layer, shape);
  // A translucent body must look the same whether or not its rim is painted with it.
  const int corner = static_cast<int>(std::ceil(shape.radius));
  layer.Clear(Deflate(shape.body, {0, corner, 0, corner}));
  layer.Clear(Deflate(shape.body, {corner, 0, corner, 0}));
  layer.DrawCanvas(canvas, POINT{} - canvas.Origin());

  canvas.Clear(part);
  canvas.DrawCanvas(layer, OriginOf(part));
}

}  // namespace

void FinishWindowShape(xvisor::Canvas& canvas, const WindowShape& shape) {
  const RECT area = Intersect(canvas.ClipBounds(), shape.bounds);
  if (IsEmpty(area) || !ReachesRim(area, shape)) return;
  canvas.CutCorners(shape.body, shape.radius);
  if (shape.body == shape.bounds) return;
  for (const RECT& piece : RimPieces(shape)) {
    const RECT part = Intersect(area, piece);
    if (!IsEmpty(part)) SlipShadowUnder(canvas, shape, part);
  }
}

}  // namespace hv
