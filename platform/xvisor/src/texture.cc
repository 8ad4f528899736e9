/*
 * Makes textures from raw pixels or icons and scales them. An icon is drawn twice through a
 * canvas, and its alpha is worked out by comparing the two pictures. Each texture remembers its
 * latest scaled copy under a mutex, so threads may share it.
 */
#include "xvisor/texture.h"

#include <algorithm>
#include <cmath>

#include "geometry.h"
#include "pixel_math.h"
#include "resample.h"
#include "xvisor/canvas.h"

namespace xvisor {
namespace {

TexturePtr DrawIconOn(Color background, HICON icon, SIZE size) {
  Canvas canvas(size.cx, size.cy);
  canvas.Clear(canvas.ClipBounds(), background);
  const bool drawn =
      DrawIconEx(canvas.Handle(), 0, 0, icon, size.cx, size.cy, 0, nullptr, DI_NORMAL);
  return drawn ? canvas.ToTexture() : nullptr;
}

}  // namespace

TexturePtr Texture::FromPixels(ConstPixels pixels) {
  if (!pixels.data || !IsValidSize({pixels.width, pixels.height})) return nullptr;
  std::vector<Pixel> copy;
  // Widened before multiplying, so that the product is not computed in int.
  copy.reserve(static_cast<size_t>(pixels.width) * pixels.height);
  for (int y = 0; y < pixels.height; ++y) {
    copy.insert(copy.end(), pixels.Row(y), pixels.Row(y) + pixels.width);
  }
  return std::make_shared<Texture>(pixels.width, pixels.height, std::move(copy));
}

// GDI gives no dependable alpha, but it shows in how much of the background comes through.
TexturePtr Texture::FromIcon(HICON icon, SIZE size) {
  const TexturePtr on_black = DrawIconOn(0xFF000000, icon, size);
  const TexturePtr on_white = DrawIconOn(0xFFFFFFFF, icon, size);
  if (!on_black || !on_white) return nullptr;

  std::vector<Pixel> pixels(on_black->pixels_.size());
  std::ranges::transform(
      on_black->pixels_, on_white->pixels_, pixels.begin(), [](Pixel black, Pixel white) {
        // A pure red of alpha 128 has green 0 on black and 127 on white, so 127 comes through and
        // alpha is 128. Taking the largest channel as well keeps colours from exceeding alpha, as
        // premultiplied pixels require; the picture on black is already premultiplied.
        const int through = std::max(GetGValue(white) - GetGValue(black), 0);
        const uint32_t alpha = std::max<uint32_t>(
            {kOpaque - through, GetRValue(black), GetGValue(black), GetBValue(black)});
        return alpha << 24 | (black & ~kAlphaMask);
      });
  return std::make_shared<Texture>(size.cx, size.cy, std::move(pixels));
}

Texture::Texture(int width, int height, std::vector<Pixel> pixels)
    : width_(width), height_(height), pixels_(std::move(pixels)) {}

Pixel Texture::PixelAt(int x, int y) const {
  return x >= 0 && y >= 0 && x < width_ && y < height_ ? pixels().Row(y)[x] : 0;
}

TexturePtr Texture::Scaled(SIZE size) const {
  if (!IsValidSize(size)) return nullptr;
  const std::lock_guard lock(scaled_mutex_);
  // Only one size is remembered, so alternating between two resamples each time. Copies handed out
  // earlier live on with their holders.
  if (!scaled_ || scaled_->width_ != size.cx || scaled_->height_ != size.cy) {
    scaled_ = Resample(pixels(), size, {0, 0, size.cx, size.cy});
  }
  return scaled_;
}

// Never enlarges: 400 by 100 within 200 by 80 takes the smaller scale, 0.5, and gives 200 by 50.
// Neither side falls below 1.
SIZE ShrinkToFit(SIZE size, SIZE limit) {
  double scale = 1;
  if (size.cx > limit.cx) scale = static_cast<double>(std::max(limit.cx, 0L)) / size.cx;
  if (size.cy > limit.cy) {
    scale = std::min(scale, static_cast<double>(std::max(limit.cy, 0L)) / size.cy);
  }
  return {std::max(std::lround(size.cx * scale), 1L), std::max(std::lround(size.cy * scale), 1L)};
}

}  // namespace xvisor
