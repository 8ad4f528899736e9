// The canvas's operations that lay one picture on another.

#include <cmath>
#include <numbers>
#include <vector>

#include "geometry.h"
#include "pixel_math.h"
#include "resample.h"
#include "round_rect.h"
#include "xvisor/canvas.h"

namespace xvisor {
namespace {

// Beyond this, as in a zoomed photograph, only the visible part is resampled and nothing is kept.
constexpr int64_t kMaxRememberedPixels = 2560 * 1600;

// Which source pixel the position `at` of `length` shows, when `head` and `tail` are not stretched.
int SliceSource(int at, int length, int source_length, int head, int tail) {
  // The two clamps leave at least one source pixel for the middle, so there is always something to
  // stretch.
  head = std::clamp(head, 0, source_length - 1);
  tail = std::clamp(tail, 0, source_length - 1 - head);
  // With too little room both ends lose their inner part.
  const int head_shown = head + tail > length ? length * head / (head + tail) : head;
  // For a length of 10 with a head of 8 and a tail of 12, the head shows 10 * 8 / 20 = 4 pixels
  // and the tail the other 6.
  const int tail_shown = std::min(tail, length - head_shown);
  if (at < head_shown) return at;
  // Counts back from the end, so the last position shows the last source pixel.
  if (at >= length - tail_shown) return source_length - (length - at);
  const int64_t middle = source_length - head - tail;
  // Reached only when both ends fit, so the divisor is positive. With 10 source pixels, ends of 2
  // and a length of 26, position 13 shows 2 + 11 * 6 / 22 = 5.
  return head + static_cast<int>((at - head) * middle / (length - head - tail));
}

}  // namespace

void Canvas::DrawTexture(const Texture& texture, const RECT& dest, float opacity) {
  DrawTexture(texture, dest, BlendOptions{.opacity = opacity});
}

void Canvas::DrawTexture(const Texture& texture, const RECT& dest, const BlendOptions& options) {
  // A turned picture can reach outside `dest`, so this test holds only for an upright one.
  if (options.angle == 0 && IsEmpty(Visible(dest))) return;
  const bool resized = Width(dest) != texture.width() || Height(dest) != texture.height();
  const bool remember = resized && int64_t{Width(dest)} * Height(dest) <= kMaxRememberedPixels;
  // A scaled copy matches `dest`, and Blend then skips resampling. When there is none, the
  // original goes to Blend, which resamples just the visible part.
  const TexturePtr scaled = remember ? texture.Scaled(SizeOf(dest)) : nullptr;
  Blend((scaled ? *scaled : texture).pixels(), dest, options);
}

void Canvas::DrawTexture(const Texture& texture, const RECT& dest, const RECT& source,
                         float opacity) {
  // Crop needs a rectangle inside the picture. What remains of `source` is stretched over the
  // whole of `dest`, and an empty rest is 0 wide, at which Blend returns.
  const RECT part = Intersect(source, {0, 0, texture.width(), texture.height()});
  Blend(Crop(texture.pixels(), part), dest, {.opacity = opacity});
}

void Canvas::DrawNineSlice(const Texture& texture, const RECT& dest, const Insets& slices,
                           float opacity) {
  const RECT area = Visible(dest);
  // The column mapping is the same for all rows, so it is worked out once.
  std::vector<int> columns;
  for (int x = area.left; x < area.right; ++x) {
    columns.push_back(
        SliceSource(x - dest.left, Width(dest), texture.width(), slices.left, slices.right));
  }

  std::vector<Pixel> row(columns.size());
  const Pixel* stretched = nullptr;
  for (int y = area.top; y < area.bottom; ++y) {
    const Pixel* source = texture.pixels().Row(
        SliceSource(y - dest.top, Height(dest), texture.height(), slices.top, slices.bottom));
    // Neighbouring rows of a stretched middle show the same source row, so the row built last is
    // used again.
    if (source != stretched) {
      std::ranges::transform(columns, row.begin(), [source](int x) { return source[x]; });
      stretched = source;
    }
    BlendRow(At(area.left, y), row.data(), Width(area), ToByte(opacity));
  }
}

void Canvas::DrawCanvas(const Canvas& other, POINT at, float opacity) {
  DrawCanvas(other, at, BlendOptions{.opacity = opacity});
}

void Canvas::DrawCanvas(const Canvas& other, POINT at, const BlendOptions& options) {
  Blend(other.pixels(), RectAt(at, other.width(), other.height()), options);
}

void Canvas::DrawCanvasBeneath(const Canvas& other, POINT at) {
  const ConstPixels source = other.pixels();
  const RECT area = Visible(RectAt(at, source.width, source.height));
  for (int y = area.top; y < area.bottom; ++y) {
    const Pixel* from = source.Row(y - at.y) + (area.left - at.x);
    Pixel* to = At(area.left, y);
    // The operands are swapped compared with ordinary drawing: what is already here stays on top,
    // and the other canvas shows only through its transparency.
    for (int i = 0; i < Width(area); ++i) to[i] = Over(to[i], from[i]);
  }
}

// Picks the cheapest way: turned pictures are sampled pixel by pixel, those of the right size are
// blended directly, and others are resampled first.
void Canvas::Blend(ConstPixels source, const RECT& dest, const BlendOptions& options) {
  if (source.width == 0 || IsEmpty(dest)) return;
  if (options.angle != 0) return BlendRotated(source, dest, options);
  if (source.width == Width(dest) && source.height == Height(dest)) {
    return BlendUnscaled(source, {dest.left, dest.top}, dest, options);
  }
  const RECT area = Visible(dest);
  if (IsEmpty(area)) return;
  // Only the visible part is computed, given relative to `dest`: a clip that begins at 130 in a
  // picture placed at 100 asks for column 30 onwards.
  const TexturePtr part = Resample(source, SizeOf(dest), Offset(area, -dest.left, -dest.top));
  // `dest` stays the frame, so the corners are cut where the whole picture has them and not at the
  // edge of the clip.
  BlendUnscaled(part->pixels(), {area.left, area.top}, dest, options);
}

// `frame` is the rectangle whose corners are cut.
void Canvas::BlendUnscaled(ConstPixels source, POINT at, const RECT& frame,
                           const BlendOptions& options) {
  const RoundRect shape(frame, options.corners);
  const Pixel tint = Premultiply(options.tint.value_or(0));
  ForEachRun(
      frame, Visible(RectAt(at, source.width, source.height)), shape.LargestRadius(),
      [&](PointF point) { return shape.Coverage(point) * options.opacity; },
      [&](int x, int y, int count, uint32_t coverage) {
        const Pixel* from = source.Row(y - at.y) + (x - at.x);
        Pixel* to = At(x, y);
        if (!options.tint) return BlendRow(to, from, count, coverage);
        const Pixel color = Multiply(tint, coverage);
        // With a tint the source gives only its alpha, and its colours are ignored.
        for (int i = 0; i < count; ++i) to[i] = Over(Multiply(color, AlphaOf(from[i])), to[i]);
      });
}

// Walks the target and turns each pixel back into the source, so that no target pixel is left out.
// Blend has already returned for an empty `dest`, which keeps the divisions by `half` valid.
void Canvas::BlendRotated(ConstPixels source, const RECT& dest, const BlendOptions& options) {
  if (!std::isfinite(options.angle)) return;
  const float radians = options.angle * std::numbers::pi_v<float> / 180;
  const float sine = std::sin(radians);
  const float cosine = std::cos(radians);
  const PointF half = {Width(dest) / 2.0f, Height(dest) / 2.0f};
  const PointF center = {dest.left + half.x, dest.top + half.y};
  const PointF zoom = {source.width / (2 * half.x), source.height / (2 * half.y)};
  // Centred on zero, because `upright` is measured from the picture's centre.
  const RoundRect shape({}, half, options.corners);
  const bool rounded = shape.LargestRadius() > 0;

  // Half the diagonal reaches the corners at any angle: a 60 x 80 picture needs 50 pixels around
  // its centre, and one more for the soft edge.
  const RECT area = Visible(Enclose({&center, 1}, std::hypot(half.x, half.y) + 1));
  for (int y = area.top; y < area.bottom; ++y) {
    for (int x = area.left; x < area.right; ++x) {
      const PointF turned = {x + 0.5f - center.x, y + 0.5f - center.y};
      // At 90 degrees a point 10 to the right of the centre reads the source 10 above it, so the
      // picture turns clockwise.
      const PointF upright = {turned.x * cosine + turned.y * sine,
                              turned.y * cosine - turned.x * sine};
      Pixel pixel =
          SampleBilinear(source, {(upright.x + half.x) * zoom.x, (upright.y + half.y) * zoom.y});
      if (pixel == 0) continue;
      if (options.tint) pixel = Multiply(Premultiply(*options.tint), AlphaOf(pixel));
      const float coverage = rounded ? shape.Coverage(upright) : 1;
      *At(x, y) = Over(Multiply(pixel, ToByte(coverage * options.opacity)), *At(x, y));
    }
  }
}

}  // namespace xvisor
