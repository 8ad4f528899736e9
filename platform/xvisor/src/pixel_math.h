#pragma once

#include <algorithm>
#include <cstdint>

#include "xvisor/types.h"

namespace xvisor {

inline constexpr uint32_t kOpaque = 255;
inline constexpr Pixel kAlphaMask = 0xFF000000;

inline uint32_t AlphaOf(Pixel pixel) { return pixel >> 24; }

// A fraction of 0 to 1 as 0 to 255; anything else, NaN included, is cut to that range.
inline uint32_t ToByte(float fraction) {
  return fraction > 0 ? static_cast<uint32_t>(std::min(fraction, 1.0f) * 255 + 0.5f) : 0;
}

// Every channel times `amount` / 255, exactly rounded, two channels at a time.
inline Pixel Multiply(Pixel pixel, uint32_t amount) {
  constexpr uint32_t kLanes = 0x00FF00FF;
  constexpr uint32_t kHalf = 0x00800080;
  const uint32_t red_blue = (pixel & kLanes) * amount + kHalf;
  const uint32_t alpha_green = ((pixel >> 8) & kLanes) * amount + kHalf;
  return (((red_blue + ((red_blue >> 8) & kLanes)) >> 8) & kLanes) |
         ((alpha_green + ((alpha_green >> 8) & kLanes)) & ~kLanes);
}

inline Pixel Over(Pixel top, Pixel bottom) {
  return top + Multiply(bottom, kOpaque - AlphaOf(top));
}

inline Pixel Mix(Pixel from, Pixel to, uint32_t amount) {
  return Multiply(from, kOpaque - amount) + Multiply(to, amount);
}

inline void BlendRun(Pixel* dest, int count, Pixel pixel) {
  if (AlphaOf(pixel) == kOpaque) {
    std::fill_n(dest, count, pixel);
  } else if (pixel != 0) {
    std::transform(dest, dest + count, dest, [pixel](Pixel below) { return Over(pixel, below); });
  }
}

inline void BlendRow(Pixel* dest, const Pixel* source, int count, uint32_t opacity) {
  for (int i = 0; i < count; ++i) {
    const Pixel pixel = opacity == kOpaque ? source[i] : Multiply(source[i], opacity);
    if (AlphaOf(pixel) == kOpaque) {
      dest[i] = pixel;
    } else if (pixel != 0) {
      dest[i] = Over(pixel, dest[i]);
    }
  }
}

}  // namespace xvisor
