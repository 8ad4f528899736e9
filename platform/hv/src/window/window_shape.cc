#include "window/window_shape.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <memory>
#include <mutex>
#include <optional>
#include <vector>

#include "hv/theme.h"

namespace hv {
namespace {

// Light falls from above: the shadow is shifted downwards by this part of the band.
constexpr int kDropDivisor = 4;
// Shadows of windows of different looks, such as a dialog's, a pop-up's and a menu's.
constexpr size_t kKeptGrids = 8;

Insets BandOf(const WindowShape& shape) {
  return {shape.body.left - shape.bounds.left, shape.body.top - shape.bounds.top,
          shape.bounds.right - shape.body.right, shape.bounds.bottom - shape.body.bottom};
}

void DrawShadow(xvisor::Canvas& canvas, const WindowShape& shape) {
  if (shape.shadow_image) return shape.shadow_image->Draw(canvas, shape.bounds, 0);

  const int band = std::min({shape.body.left, shape.body.top, shape.bounds.right - shape.body.right,
                             shape.bounds.bottom - shape.body.bottom});
  if (band <= 0) return;
  const int drop = band / kDropDivisor;
  canvas.DrawShadow(Offset(shape.body, {0, drop}), shape.radius, static_cast<float>(band - drop),
                    theme::GetColor("shadow"));
}

// How far into the body the shadow's corners may reach, blur and drop included. Further in, each
// row of the band is the same all across, and each column the same all down.
int CornerReach(const WindowShape& shape) {
  const Insets band = BandOf(shape);
  const int widest = std::max({band.left, band.top, band.right, band.bottom});
  return static_cast<int>(std::ceil(shape.radius)) + 2 * widest + 2;
}

// A window's own shadow for the least body that has all of it: the corners, and between them one
// row and one column that stand for all the others. Drawn once for each look, and laid under
// windows of that look of any larger size.
class ShadowGrid {
 public:
  explicit ShadowGrid(const WindowShape& shape)
      : band_(BandOf(shape)), radius_(shape.radius), reach_(CornerReach(shape)) {
    const int body = 2 * reach_ + 1;
    const RECT body_rect = {band_.left, band_.top, band_.left + body, band_.top + body};
    const RECT bounds = Inflate(body_rect, band_);
    pixels_.resize(static_cast<size_t>(Width(bounds)) * Height(bounds));
    tile_.emplace(xvisor::Pixels{pixels_.data(), Width(bounds), Height(bounds), Width(bounds)});
    DrawShadowLayer(*tile_, {bounds, body_rect, radius_, nullptr});
  }

  // Null when the shape has a shadow of its own, or a body too small for the grid.
  static const ShadowGrid* For(const WindowShape& shape) {
    if (shape.shadow_image) return nullptr;
    const int least_body = 2 * CornerReach(shape) + 1;
    if (Width(shape.body) < least_body || Height(shape.body) < least_body) return nullptr;

    static std::mutex mutex;
    static std::vector<std::unique_ptr<ShadowGrid>> grids;
    const std::lock_guard lock(mutex);
    const auto found = std::ranges::find_if(grids, [&](const auto& grid) {
      return grid->band_ == BandOf(shape) && grid->radius_ == shape.radius;
    });
    if (found != grids.end()) return found->get();
    if (grids.size() == kKeptGrids) grids.erase(grids.begin());
    return grids.emplace_back(std::make_unique<ShadowGrid>(shape)).get();
  }

  // Into `layer`, which is clear and begins at the top left of `part`.
  void Lay(xvisor::Canvas& layer, const WindowShape& shape, const RECT& part) const {
    const xvisor::ConstPixels tile = tile_->pixels();
    const xvisor::Pixels target = layer.pixels();
    for (int y = part.top; y < part.bottom; ++y) {
      const xvisor::Pixel* from = tile.Row(Source(y, shape.body.top, shape.body.bottom, band_.top));
      xvisor::Pixel* to = target.Row(y - part.top);
      for (int x = part.left; x < part.right; ++x) {
        to[x - part.left] = from[Source(x, shape.body.left, shape.body.right, band_.left)];
      }
    }
  }

 private:
  // The tile's row or column for a window's: as far from the nearer side of the body, or the
  // middle one when it lies beyond the corners.
  int Source(int at, int body_start, int body_end, int tile_body_start) const {
    if (at < body_start + reach_) return at - body_start + tile_body_start;
    if (at >= body_end - reach_) return at - body_end + tile_body_start + 2 * reach_ + 1;
    return tile_body_start + reach_;
  }

  const Insets band_;
  const float radius_;
  const int reach_;
  std::vector<xvisor::Pixel> pixels_;
  std::optional<xvisor::Canvas> tile_;
};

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
  std::vector<xvisor::Pixel> pixels(static_cast<size_t>(Width(part)) * Height(part));
  xvisor::Canvas layer(xvisor::Pixels{pixels.data(), Width(part), Height(part), Width(part)});
  const bool laid = LayShadowFromGrid(layer, shape, part);
  layer.Translate(-part.left, -part.top);
  if (!laid) DrawShadowLayer(layer, shape);
  canvas.DrawCanvasBeneath(layer, OriginOf(part));
}

}  // namespace

void DrawShadowLayer(xvisor::Canvas& layer, const WindowShape& shape) {
  DrawShadow(layer, shape);
  // A translucent body must look the same whether or not its rim is painted with it.
  const int corner = static_cast<int>(std::ceil(shape.radius));
  layer.Clear(Deflate(shape.body, {0, corner, 0, corner}));
  layer.Clear(Deflate(shape.body, {corner, 0, corner, 0}));
}

bool LayShadowFromGrid(xvisor::Canvas& layer, const WindowShape& shape, const RECT& part) {
  const ShadowGrid* grid = ShadowGrid::For(shape);
  if (grid) grid->Lay(layer, shape, part);
  return grid != nullptr;
}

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
