/*
 * Checks how an image element derives its size from its picture and how mode, radius and tint
 * change what is drawn, using plain red pictures and single pixels.
 */
#include "hv/image.h"

#include <gtest/gtest.h>

#include "support/gui/test_window.h"
#include "xvisor/canvas.h"

namespace {

constexpr hv::Color kRed = 0xFFFF0000;

xvisor::TexturePtr RedPicture(SIZE size) {
  xvisor::Canvas canvas(size.cx, size.cy);
  canvas.Clear(hv::MakeRect({}, size), kRed);
  return canvas.ToTexture();
}

TEST(Image, TakesThePicturesSizeOrItsProportion) {
  const auto image = hv::Make<IHVImage>();
  image->SetTexture(RedPicture({40, 20}));
  EXPECT_EQ(image->GetSize(), (SIZE{40, 20}));

  image->SetImageBuffer(Util::Data::CreateZRBuffer(xvisor::EncodePng(*RedPicture({30, 10}))));
  EXPECT_EQ(image->GetSize(), (SIZE{30, 10}));

  image->SetWidth(90);
  // Just the width is fixed, so the height follows the 30 by 10 picture: 90 * 10 / 30 = 30. With
  // no picture there is no proportion, and it falls to 0.
  EXPECT_EQ(image->GetSize(), (SIZE{90, 30}));
  image->ClearImage();
  EXPECT_EQ(image->GetSize(), (SIZE{90, 0}));
}

TEST(Image, ModeRadiusAndTintShapeThePicture) {
  const test::TestWindow window(R"(<window size="200 100"><row>
    <image name="fit" size="40" mode="fit"/>
    <image name="round" size="40" mode="cover" radius="round"/>
    <image name="tinted" size="40" tint="#0000FF"/>
  </row></window>)");
  const auto print = [&](std::wstring_view name) {
    window.Find<IHVImage>(name)->SetTexture(RedPicture({40, 20}));
    return Util::HV::PrintFrame(window.Find(name));
  };

  EXPECT_EQ(print(L"fit")->PixelAt(20, 20), kRed);
  // Fitted into 40 by 40, the 40 by 20 picture leaves 10 empty rows above and below. Cover doubles
  // it to 80 by 40, so row 3 is red, while the rounding clears the corner.
  EXPECT_EQ(print(L"fit")->PixelAt(20, 3), 0u);
  EXPECT_EQ(print(L"round")->PixelAt(20, 3), kRed);
  EXPECT_EQ(print(L"round")->PixelAt(2, 2), 0u);
  EXPECT_EQ(print(L"tinted")->PixelAt(2, 2), 0xFF0000FF);
}

}  // namespace
