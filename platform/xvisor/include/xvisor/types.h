#pragma once

#include <windows.h>

#include <cstddef>
#include <cstdint>

#include "xvisor/export.h"

namespace xvisor {

// 0xAARRGGBB with straight alpha, as skins and callers write colours.
using Color = uint32_t;

// 0xAARRGGBB with premultiplied alpha: the bytes B, G, R, A of a canvas or a texture.
using Pixel = uint32_t;

// No canvas or texture is larger than this; it keeps all pixel arithmetic within 32 bits.
inline constexpr int kMaxDimension = 16384;

struct PointF {
  float x = 0;
  float y = 0;
};

// The radii of a rectangle's corners. A radius is cut to half of the shorter side, so `kRound`
// turns a square into a disc and any other rectangle into a pill.
struct Radii {
  static constexpr float kRound = kMaxDimension;

  constexpr Radii() = default;
  constexpr Radii(float all) : Radii(all, all, all, all) {}  // NOLINT(google-explicit-constructor)
  constexpr Radii(float top_left, float top_right, float bottom_right, float bottom_left)
      : top_left(top_left),
        top_right(top_right),
        bottom_right(bottom_right),
        bottom_left(bottom_left) {}

  bool operator==(const Radii&) const = default;

  float top_left = 0;
  float top_right = 0;
  float bottom_right = 0;
  float bottom_left = 0;
};

struct Insets {
  bool operator==(const Insets&) const = default;

  int left = 0;
  int top = 0;
  int right = 0;
  int bottom = 0;
};

// Top-down rows of pixels that somebody else owns.
template <typename T>
struct PixelSpan {
  T* Row(int y) const { return data + static_cast<ptrdiff_t>(y) * stride; }
  PixelSpan<const T> AsConst() const { return {data, width, height, stride}; }

  T* data = nullptr;
  int width = 0;
  int height = 0;
  int stride = 0;  // In pixels.
};

using Pixels = PixelSpan<Pixel>;
using ConstPixels = PixelSpan<const Pixel>;

// `color` with its alpha multiplied by `opacity` (0 to 1).
XVISOR_EXPORT Color WithOpacity(Color color, float opacity);

XVISOR_EXPORT Pixel Premultiply(Color color);
XVISOR_EXPORT Color Unpremultiply(Pixel pixel);

}  // namespace xvisor
