// The canvas's state, shapes and pixel access. Its pictures are in canvas_pictures.cc.

#include "xvisor/canvas.h"

#include <cmath>

#include "dib_section.h"
#include "geometry.h"
#include "pixel_math.h"
#include "rasterizer.h"
#include "round_rect.h"

namespace xvisor {
namespace {

// Close to the edge of a blurred shape: 1 at `blur` inside, 0 at `blur` outside.
float ShadowDensity(float distance, float blur) {
  // Runs from 1 at a distance of -blur through 0.5 on the edge to 0 at +blur, and is held there
  // beyond.
  const float t = std::clamp(0.5f - distance / (2 * blur), 0.0f, 1.0f);
  // The curve is flat at both ends, so the shadow starts and stops without a visible line; 0.5
  // stays 0.5.
  return t * t * t * (t * (t * 6 - 15) + 10);
}

}  // namespace

// When the bitmap cannot be made the surface is 0 x 0, which makes the clip empty, and the drawing
// loops have nothing to visit.
Canvas::Canvas(int width, int height)
    : dib_(std::make_unique<DibSection>(width, height)),
      surface_(dib_->pixels()),
      clip_{0, 0, surface_.width, surface_.height} {}

// Pixels that are null or of an invalid size become an empty surface. No DibSection is made here,
// so Handle gives null for such a canvas.
Canvas::Canvas(Pixels pixels)
    : surface_(pixels.data && IsValidSize({pixels.width, pixels.height}) ? pixels : Pixels{}),
      clip_{0, 0, surface_.width, surface_.height} {}

Canvas::~Canvas() = default;

// Moves only the caller's coordinates. The clip is kept in surface coordinates and stays where it
// is.
void Canvas::Translate(int dx, int dy) { origin_ = {origin_.x + dx, origin_.y + dy}; }

// Can only shrink the clip, since Visible cuts the rectangle to the current one. With the origin
// at x = 10 and a clip of 0 to 100, a request for 50 to 200 is visible from 50 to 90 and is stored
// as 60 to 100.
void Canvas::ClipRect(const RECT& rect) { clip_ = Offset(Visible(rect), origin_.x, origin_.y); }

RECT Canvas::ClipBounds() const {
  return IsEmpty(clip_) ? RECT{} : Offset(clip_, -origin_.x, -origin_.y);
}

// In the caller's coordinates. The drawing loops take their bounds from this, and an empty result
// is 0 x 0, so they need no test of their own.
RECT Canvas::Visible(const RECT& rect) const { return Intersect(rect, ClipBounds()); }

// Replaces the pixels instead of blending, so a transparent colour erases, which FillRect cannot
// do.
void Canvas::Clear(const RECT& rect, Color color) {
  const RECT area = Visible(rect);
  const Pixel pixel = Premultiply(color);
  for (int y = area.top; y < area.bottom; ++y) std::fill_n(At(area.left, y), Width(area), pixel);
}

void Canvas::FillRect(const RECT& rect, Color color) {
  const RECT area = Visible(rect);
  const Pixel pixel = Premultiply(color);
  for (int y = area.top; y < area.bottom; ++y) BlendRun(At(area.left, y), Width(area), pixel);
}

void Canvas::FillRoundRect(const RECT& rect, const Radii& radii, Color color) {
  StrokeRoundRect(rect, radii, INFINITY, color);
}

void Canvas::StrokeRoundRect(const RECT& rect, const Radii& radii, float width, Color color) {
  // Written as a negation so that a width that is not a number is turned away too.
  if (!(width > 0)) return;
  const RoundRect shape(rect, radii);
  const Pixel pixel = Premultiply(color);
  // The ring is the shape's coverage minus that of the shape `width` further in. An infinite width
  // leaves no hole and makes this a fill, whose coverage varies only around the corners; that is
  // why it adds nothing to the margin.
  ForEachRun(
      rect, Visible(rect), std::max(shape.LargestRadius(), std::isinf(width) ? 0 : width),
      [&](PointF point) { return shape.Coverage(point) - shape.Coverage(point, width); },
      [&](int x, int y, int count, uint32_t coverage) {
        BlendRun(At(x, y), count, Multiply(pixel, coverage));
      });
}

void Canvas::FillGradient(const RECT& rect, Color from, Color to, Axis axis, const Radii& radii) {
  const RoundRect shape(rect, radii);
  const bool vertical = axis == Axis::kVertical;
  const Pixel first = Premultiply(from);
  const Pixel last = Premultiply(to);
  // The callback colours a whole run by its first x. That suits a vertical gradient, with one
  // colour to a row; a horizontal one passes the largest margin because its colour changes along
  // the row.
  ForEachRun(
      rect, Visible(rect), vertical ? shape.LargestRadius() : kMaxDimension,
      [&](PointF point) { return shape.Coverage(point); },
      [&](int x, int y, int count, uint32_t coverage) {
        // Taken at the pixel's centre: the rows of a rectangle 4 high get 0.125, 0.375, 0.625 and
        // 0.875.
        const float along =
            vertical ? (y + 0.5f - rect.top) / Height(rect) : (x + 0.5f - rect.left) / Width(rect);
        BlendRun(At(x, y), count, Multiply(Mix(first, last, ToByte(along)), coverage));
      });
}

// Nothing is really blurred: the density follows from the distance to the edge of a rounder shape.
// A corner of 8 with a blur of 8 gets a radius of 10.
void Canvas::DrawShadow(const RECT& rect, float radius, float blur, Color color) {
  if (IsEmpty(rect)) return;
  // Also keeps a blur of zero out of ShadowDensity, which divides by it.
  if (!(blur > 0)) return FillRoundRect(rect, radius, color);

  // Blurring rounds a corner further.
  const RoundRect shape(rect, std::hypot(radius, blur * 0.75f));
  // The cap keeps the conversion to int in range for an enormous or infinite blur.
  const int reach = static_cast<int>(std::ceil(std::min<float>(blur, kMaxDimension)));
  const RECT bounds = {rect.left - reach, rect.top - reach, rect.right + reach,
                       rect.bottom + reach};
  const Pixel pixel = Premultiply(color);
  // The margin counts from the enlarged bounds, so it spans the reach outside the rectangle and
  // the depth inside it at which the density still changes.
  ForEachRun(
      bounds, Visible(bounds), reach + std::max(shape.LargestRadius(), blur),
      [&](PointF point) { return ShadowDensity(shape.DistanceTo(point), blur); },
      [&](int x, int y, int count, uint32_t coverage) {
        BlendRun(At(x, y), count, Multiply(pixel, coverage));
      });
}

void Canvas::FillCircle(PointF center, float radius, Color color) {
  StrokeCircle(center, radius, INFINITY, color);
}

void Canvas::StrokeCircle(PointF center, float radius, float width, Color color) {
  if (!(radius > 0 && width > 0)) return;
  const RoundRect shape(center, {radius, radius}, radius);
  const RECT bounds = Enclose({&center, 1}, radius);
  const Pixel pixel = Premultiply(color);
  ForEachRun(
      bounds, Visible(bounds), kMaxDimension,
      [&](PointF point) { return shape.Coverage(point) - shape.Coverage(point, width); },
      [&](int x, int y, int count, uint32_t coverage) {
        BlendRun(At(x, y), count, Multiply(pixel, coverage));
      });
}

void Canvas::FillPolygon(std::span<const PointF> points, Color color) {
  // A point that is not a number makes this empty, so the polygon is not drawn.
  const RECT area = Visible(Enclose(points));
  if (IsEmpty(area)) return;
  Rasterizer rasterizer(area);
  rasterizer.AddPolygon(points);
  const Mask mask = rasterizer.Finish();
  DrawMask(mask.span(), mask.origin(), color);
}

void Canvas::DrawLine(PointF from, PointF to, float width, Color color) {
  const PointF ends[] = {from, to};
  DrawPolyline(ends, width, color);
}

void Canvas::DrawPolyline(std::span<const PointF> points, float width, Color color) {
  if (!(width > 0)) return;
  const Mask mask = RasterizePolyline(points, width, Visible(Enclose(points, width)));
  DrawMask(mask.span(), mask.origin(), color);
}

void Canvas::CutCorners(const RECT& rect, const Radii& radii) {
  const RoundRect shape(rect, radii);
  ForEachRun(
      rect, Visible(rect), shape.LargestRadius(),
      [&](PointF point) { return shape.Coverage(point); },
      [&](int x, int y, int count, uint32_t coverage) {
        // Full coverage leaves the pixels as they are. Elsewhere all four premultiplied channels
        // shrink together, which turns the corners transparent without tinting them.
        if (coverage == kOpaque) return;
        for (Pixel& pixel : std::span(At(x, y), count)) pixel = Multiply(pixel, coverage);
      });
}

void Canvas::DrawMask(PixelSpan<const uint8_t> mask, POINT at, Color color) {
  const RECT area = Visible(RectAt(at, mask.width, mask.height));
  const Pixel pixel = Premultiply(color);
  for (int y = area.top; y < area.bottom; ++y) {
    // Skips the columns that the clip cuts off: with at.x = -3 and a visible left edge of 0,
    // reading starts at column 3.
    const uint8_t* coverage = mask.Row(y - at.y) + (area.left - at.x);
    Pixel* dest = At(area.left, y);
    for (int i = 0; i < Width(area); ++i) {
      if (coverage[i] != 0) dest[i] = Over(Multiply(pixel, coverage[i]), dest[i]);
    }
  }
}

// Origin and clip are copied to the context at each call, so after Translate or ClipRect it must
// be fetched again to follow them.
HDC Canvas::Handle() {
  const HDC dc = dib_ ? dib_->Dc() : nullptr;
  if (!dc) return nullptr;
  const RECT clip = ClipBounds();
  SetViewportOrgEx(dc, origin_.x, origin_.y, nullptr);
  // The region of an earlier call goes first, since IntersectClipRect can only narrow what is
  // there. The viewport origin is already set, so the clip is given in the caller's coordinates.
  SelectClipRgn(dc, nullptr);
  IntersectClipRect(dc, clip.left, clip.top, clip.right, clip.bottom);
  return dc;
}

// GDI leaves zero in the alpha byte of what it draws. A transparent pixel that it did not touch
// becomes opaque as well, so `rect` should hold only what GDI has filled.
void Canvas::RestoreAlpha(const RECT& rect) {
  const RECT area = Visible(rect);
  for (int y = area.top; y < area.bottom; ++y) {
    for (Pixel& pixel : std::span(At(area.left, y), Width(area))) {
      if (AlphaOf(pixel) == 0) pixel |= kAlphaMask;
    }
  }
}

Pixels Canvas::pixels() { return surface_; }

ConstPixels Canvas::pixels() const { return surface_.AsConst(); }

// Counts from the surface's corner and ignores origin and clip, unlike the drawing methods.
Pixel Canvas::PixelAt(int x, int y) const {
  return x >= 0 && y >= 0 && x < width() && y < height() ? surface_.Row(y)[x] : 0;
}

void Canvas::CopyTo(HDC target, const RECT& rect) const {
  const RECT area = Intersect(rect, {0, 0, width(), height()});
  if (IsEmpty(area)) return;
  // Describing only the rows in question avoids the quirks of top-down source offsets.
  const BITMAPINFO rows = DescribeDib(surface_.stride, Height(area));
  // The stride stands in for the bitmap's width, so pixels beyond the canvas's width are stepped
  // over.
  SetDIBitsToDevice(target, area.left, area.top, Width(area), Height(area), area.left, 0, 0,
                    Height(area), surface_.Row(area.top), &rows, DIB_RGB_COLORS);
}

TexturePtr Canvas::ToTexture() const { return Texture::FromPixels(pixels()); }

}  // namespace xvisor
