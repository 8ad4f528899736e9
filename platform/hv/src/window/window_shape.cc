#include "window/window_shape.h"

#include <algorithm>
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

}  // namespace

void FinishWindowShape(xvisor::Canvas& canvas, const WindowShape& shape) {
  const RECT area = Intersect(canvas.ClipBounds(), shape.bounds);
  if (IsEmpty(area) || !ReachesRim(area, shape)) return;
  canvas.CutCorners(shape.body, shape.radius);
  if (shape.body == shape.bounds) return;

  xvisor::Canvas layer(Width(area), Height(area));
  layer.Translate(-area.left, -area.top);
  DrawShadow(layer, shape);
  // A translucent body must look the same whether or not its rim is painted with it.
  const int corner = static_cast<int>(std::ceil(shape.radius));
  layer.Clear(Deflate(shape.body, {0, corner, 0, corner}));
  layer.Clear(Deflate(shape.body, {corner, 0, corner, 0}));
  layer.DrawCanvas(canvas, POINT{} - canvas.Origin());

  canvas.Clear(area);
  canvas.DrawCanvas(layer, OriginOf(area));
}

}  // namespace hv
