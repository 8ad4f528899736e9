#pragma once

#include <chrono>
#include <cstdint>
#include <filesystem>
#include <memory>
#include <mutex>
#include <span>
#include <vector>

#include "xvisor/types.h"

namespace xvisor {

class Texture;
using TexturePtr = std::shared_ptr<const Texture>;

// A picture that never changes, and can therefore be shared freely, also between threads.
// Rows are top-down and unpadded.
class XVISOR_EXPORT Texture {
 public:
  // A copy of `pixels`; null when they are empty.
  static TexturePtr FromPixels(ConstPixels pixels);

  // The icon as it looks at `size`, with real alpha also when it only has a mask; null on failure.
  static TexturePtr FromIcon(HICON icon, SIZE size);

  // `pixels` holds `width` x `height` entries.
  Texture(int width, int height, std::vector<Pixel> pixels);

  int width() const { return width_; }
  int height() const { return height_; }
  SIZE size() const { return {width_, height_}; }
  ConstPixels pixels() const { return {pixels_.data(), width_, height_, width_}; }

  // Transparent outside the picture.
  Pixel PixelAt(int x, int y) const;

  // A smoothly resampled copy; null for an empty or excessive size. The last one is remembered, so
  // painting at a steady size resamples once.
  TexturePtr Scaled(SIZE size) const;

 private:
  const int width_;
  const int height_;
  const std::vector<Pixel> pixels_;

  mutable std::mutex scaled_mutex_;
  mutable TexturePtr scaled_;
};

struct AnimationFrame {
  TexturePtr texture;
  std::chrono::milliseconds duration{0};
};

// The decoders tell PNG, JPEG, BMP, GIF, TIFF and icons apart by content and turn photographs
// upright. Damaged data, and pictures that would take an unreasonable amount of memory, give an
// empty result.

// The size in pixels, read without decoding the picture: from the header of a PNG, JPEG (turned
// as the camera says), BMP or GIF; 0 x 0 when the header is damaged.
XVISOR_EXPORT SIZE MeasureImage(std::span<const uint8_t> encoded);

// Whether a picture of `size` is decoded at all: the decoders give nothing for one that would
// take an unreasonable amount of memory, and refuse it before reading its pixels.
XVISOR_EXPORT bool IsDecodable(SIZE size);

// The first frame; of an icon, the largest. With a `limit`, a larger picture is shrunk to fit it
// as it is decoded, its aspect kept, so that a large photograph costs little more than its
// file's bytes.
XVISOR_EXPORT TexturePtr DecodeImage(std::span<const uint8_t> encoded, SIZE limit = {});

// Every frame, composed and ready to draw; one for a still picture. With a `limit`, larger frames
// are shrunk to fit it and keep their aspect.
XVISOR_EXPORT std::vector<AnimationFrame> DecodeAnimation(std::span<const uint8_t> encoded,
                                                          SIZE limit = {});

// Empty on failure.
XVISOR_EXPORT std::vector<uint8_t> EncodePng(const Texture& texture);
// The whole picture, or the file as it was.
XVISOR_EXPORT bool SavePng(const Texture& texture, const std::filesystem::path& path);

// `size` shrunk to fit `limit` with its aspect kept; never enlarged, and at least 1 x 1.
XVISOR_EXPORT SIZE ShrinkToFit(SIZE size, SIZE limit);

}  // namespace xvisor
