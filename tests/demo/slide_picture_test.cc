#include "demo/media/picture/slide_picture.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "basalt/i18n.h"
#include "support/demo_resources.h"
#include "xvisor/canvas.h"

namespace {

std::vector<xvisor::Pixel> Paint(const demo::SlidePicture& slide) {
  constexpr int kWidth = 480;
  constexpr int kHeight = 270;
  std::vector<xvisor::Pixel> pixels(kWidth * kHeight);
  xvisor::Canvas canvas({pixels.data(), kWidth, kHeight, kWidth});
  slide.Paint(canvas, slide.FrameAt(0));
  return pixels;
}

// The slide is painted where the video is drawn, which may be another thread: its texts are those
// of the language that was in use when it was made.
TEST(SlidePicture, SpeaksTheLanguageOfWhenItWasMade) {
  test::UseDemoResources();
  const std::string language = ZRI18N::GetLanguage();
  ASSERT_TRUE(ZRI18N::SetLanguage("zh-cn"));
  const demo::SlidePicture chinese;
  const std::vector<xvisor::Pixel> in_chinese = Paint(chinese);

  ASSERT_TRUE(ZRI18N::SetLanguage("en-us"));
  // Compared whole, so that a failure does not print every pixel.
  EXPECT_TRUE(Paint(demo::SlidePicture()) != in_chinese) << "The new slide speaks English";
  EXPECT_TRUE(Paint(chinese) == in_chinese) << "The old slide keeps to Chinese";
  ZRI18N::SetLanguage(language.empty() ? "en-us" : language);
}

}  // namespace
