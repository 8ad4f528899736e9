/*
 * Converts colours between straight and premultiplied alpha, and scales a colour's alpha by an
 * opacity.
 */
#include "xvisor/types.h"

#include "pixel_math.h"

namespace xvisor {

Color WithOpacity(Color color, float opacity) {
  return (Multiply(color, ToByte(opacity)) & kAlphaMask) | (color & ~kAlphaMask);
}

Pixel Premultiply(Color color) { return Multiply(color | kAlphaMask, AlphaOf(color)); }

Color Unpremultiply(Pixel pixel) {
  const uint32_t alpha = AlphaOf(pixel);
  if (alpha == 0) return 0;
  const auto channel = [=](int shift) {
    // Half of alpha is added to round to the nearest: 64 at alpha 128 becomes 128.
    return std::min((((pixel >> shift) & 0xFF) * kOpaque + alpha / 2) / alpha, kOpaque) << shift;
  };
  return (pixel & kAlphaMask) | channel(16) | channel(8) | channel(0);
}

}  // namespace xvisor
