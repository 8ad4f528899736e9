#include "xvisor/texture.h"

#include <gtest/gtest.h>

namespace xvisor {
namespace {

using namespace std::chrono_literals;

// 2 x 1: red on the left for 50 ms, then a patch of blue on the right with no delay given.
constexpr uint8_t kGif[] = {0x47, 0x49, 0x46, 0x38, 0x39, 0x61, 0x02, 0x00, 0x01, 0x00, 0x80,
                            0x00, 0x00, 0xFF, 0x00, 0x00, 0x00, 0x00, 0xFF, 0x21, 0xF9, 0x04,
                            0x04, 0x05, 0x00, 0x00, 0x00, 0x2C, 0x00, 0x00, 0x00, 0x00, 0x01,
                            0x00, 0x01, 0x00, 0x00, 0x02, 0x02, 0x44, 0x01, 0x00, 0x21, 0xF9,
                            0x04, 0x04, 0x00, 0x00, 0x00, 0x00, 0x2C, 0x01, 0x00, 0x00, 0x00,
                            0x01, 0x00, 0x01, 0x00, 0x00, 0x02, 0x02, 0x4C, 0x01, 0x00, 0x3B};

TEST(TextureTest, PngKeepsSizeAndTranslucency) {
  const std::vector<uint8_t> png = EncodePng(Texture(3, 1, {0xFF102030, 0x80800040, 0}));
  const TexturePtr decoded = DecodeImage(png);

  ASSERT_TRUE(decoded);
  EXPECT_EQ(MeasureImage(png).cx, 3);
  EXPECT_EQ(decoded->PixelAt(0, 0), 0xFF102030u);
  EXPECT_EQ(decoded->PixelAt(1, 0), 0x80800040u);
  EXPECT_EQ(decoded->PixelAt(2, 0), 0u);
}

TEST(TextureTest, GifFramesAreComposed) {
  const auto frames = DecodeAnimation(kGif);

  ASSERT_EQ(frames.size(), 2u);
  EXPECT_EQ(frames[0].duration, 50ms);
  EXPECT_EQ(frames[0].texture->PixelAt(1, 0), 0u);
  EXPECT_EQ(frames[1].duration, 100ms);
  EXPECT_EQ(frames[1].texture->PixelAt(0, 0), 0xFFFF0000u);
  EXPECT_EQ(frames[1].texture->PixelAt(1, 0), 0xFF0000FFu);
}

TEST(TextureTest, LimitShrinksAndKeepsTheAspect) {
  const auto png = EncodePng(Texture(40, 20, std::vector<Pixel>(40 * 20)));
  const auto frames = DecodeAnimation(png, {10, 10});

  ASSERT_EQ(frames.size(), 1u);
  EXPECT_EQ(frames[0].texture->width(), 10);
  EXPECT_EQ(frames[0].texture->height(), 5);
}

TEST(TextureTest, DamagedOrHugeDataGivesNothing) {
  std::vector<uint8_t> huge(std::begin(kGif), std::end(kGif));
  std::fill_n(huge.begin() + std::size("GIF89a") - 1, 4, 0xFF);
  const std::vector<uint8_t> png = EncodePng(Texture(1, 1, {0}));

  EXPECT_FALSE(DecodeImage({}));
  EXPECT_FALSE(DecodeImage(std::vector<uint8_t>(100, 'x')));
  EXPECT_FALSE(DecodeImage(std::span(png).first(20)));
  EXPECT_FALSE(DecodeImage(huge));
}

TEST(TextureTest, IconKeepsItsTransparentCorners) {
  const TexturePtr icon = Texture::FromIcon(LoadIconW(nullptr, IDI_ERROR), {32, 32});

  ASSERT_TRUE(icon);
  EXPECT_EQ(icon->PixelAt(0, 0), 0u);
  EXPECT_EQ(icon->PixelAt(16, 16) >> 24, 0xFFu);
  EXPECT_FALSE(Texture::FromIcon(nullptr, {32, 32}));
}

}  // namespace
}  // namespace xvisor
