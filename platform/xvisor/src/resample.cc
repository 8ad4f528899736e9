#include "resample.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <vector>

#include "geometry.h"
#include "pixel_math.h"

namespace xvisor {
namespace {

constexpr float kKernelRadius = 2;

// Blue, green, red, alpha.
using Channels = std::array<float, 4>;

// The source pixels that make one result pixel, along one axis.
struct Taps {
  int first = 0;
  std::vector<float> weights;
};

float CatmullRom(float x) {
  x = std::abs(x);
  if (x < 1) return (1.5f * x - 2.5f) * x * x + 1;
  return x < kKernelRadius ? ((-0.5f * x + 2.5f) * x - 4) * x + 2 : 0;
}

Taps TapsFor(int index, int source_length, int length) {
  const float step = static_cast<float>(source_length) / length;
  const float spread = std::max(step, 1.0f);
  const float center = (index + 0.5f) * step - 0.5f;
  const float reach = kKernelRadius * spread;
  const int last = std::min(static_cast<int>(center + reach), source_length - 1);

  Taps taps = {.first = std::max(static_cast<int>(std::ceil(center - reach)), 0)};
  float total = 0;
  for (int i = taps.first; i <= last; ++i) {
    total += taps.weights.emplace_back(CatmullRom((i - center) / spread));
  }
  for (float& weight : taps.weights) weight /= total;
  return taps;
}

// The filter overshoots at edges, and no premultiplied channel may exceed the alpha.
Pixel Pack(const Channels& channels) {
  const float alpha = std::clamp(channels[3], 0.0f, 255.0f);
  const auto byte = [=](int i) {
    return static_cast<uint32_t>(std::clamp(channels[i], 0.0f, alpha) + 0.5f) << (8 * i);
  };
  return byte(0) | byte(1) | byte(2) | byte(3);
}

// Merges the source rows of `taps`, from the column `left` on, into one.
void FilterRows(ConstPixels source, const Taps& taps, int left, std::vector<float>& merged) {
  std::ranges::fill(merged, 0.0f);
  int y = taps.first;
  for (const float weight : taps.weights) {
    const auto* bytes = reinterpret_cast<const uint8_t*>(source.Row(y++) + left);
    std::transform(merged.begin(), merged.end(), bytes, merged.begin(),
                   [weight](float sum, uint8_t byte) { return sum + weight * byte; });
  }
}

Pixel FilterColumns(const float* merged, const std::vector<float>& weights) {
  Channels sum{};
  for (const float weight : weights) {
    for (float& channel : sum) channel += weight * *merged++;
  }
  return Pack(sum);
}

}  // namespace

TexturePtr Resample(ConstPixels source, SIZE size, const RECT& wanted) {
  constexpr size_t kChannels = std::tuple_size_v<Channels>;
  std::vector<Taps> columns;
  for (int x = wanted.left; x < wanted.right; ++x) {
    columns.push_back(TapsFor(x, source.width, size.cx));
  }
  const int left = columns.front().first;
  std::vector<float> merged((columns.back().first + columns.back().weights.size() - left) *
                            kChannels);

  std::vector<Pixel> pixels;
  pixels.reserve(columns.size() * Height(wanted));
  for (int y = wanted.top; y < wanted.bottom; ++y) {
    FilterRows(source, TapsFor(y, source.height, size.cy), left, merged);
    for (const Taps& taps : columns) {
      pixels.push_back(FilterColumns(&merged[(taps.first - left) * kChannels], taps.weights));
    }
  }
  return std::make_shared<Texture>(Width(wanted), Height(wanted), std::move(pixels));
}

Pixel SampleBilinear(ConstPixels source, PointF point) {
  const float left = std::floor(point.x - 0.5f);
  const float top = std::floor(point.y - 0.5f);
  const auto at = [&](int dx, int dy) -> Pixel {
    const int x = static_cast<int>(left) + dx;
    const int y = static_cast<int>(top) + dy;
    return x >= 0 && y >= 0 && x < source.width && y < source.height ? source.Row(y)[x] : 0;
  };
  const uint32_t across = ToByte(point.x - 0.5f - left);
  return Mix(Mix(at(0, 0), at(1, 0), across), Mix(at(0, 1), at(1, 1), across),
             ToByte(point.y - 0.5f - top));
}

}  // namespace xvisor
