/*
 * Paints drawings of several kinds on a small off-screen canvas and judges them by the pixels that
 * come out or by the sizes they report. Paint wipes the canvas, draws, and returns the bounds of
 * the pixels that are no longer zero, so the tests can compare places without stored pictures.
 * Where a test sets a scale it does so first, then makes its drawing.
 */
#include "hv/drawing.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "basalt/i18n.h"
#include "hv/dpi.h"
#include "hv/listeners.h"
#include "hv/theme.h"
#include "support/problem_log.h"
#include "xvisor/canvas.h"

namespace hv {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;

constexpr Color kRed = 0xFFFF0000;
constexpr Color kBlue = 0xFF0000FF;

class DrawingTest : public testing::Test {
 protected:
  // The scale is not part of the fixture and would leak into later tests, so the value read at
  // construction is put back.
  ~DrawingTest() override { dpi::SetDPIScale(original_scale_); }

  // The bounds of what `drawing` paints on a canvas of 100 x 100.
  RECT Paint(IHVDrawing* drawing, const RECT& rect = {0, 0, 100, 100}) {
    // One canvas serves a whole test, so pixels of an earlier call would otherwise widen the
    // bounds.
    canvas_.Clear(canvas_.ClipBounds());
    drawing->Draw(canvas_, rect, 0);
    RECT painted{};
    for (int y = 0; y < canvas_.height(); ++y) {
      for (int x = 0; x < canvas_.width(); ++x) {
        const RECT pixel = MakeRect({x, y}, {1, 1});
        // UnionRect ignores an empty rectangle, so the zero start value does not pull the bounds
        // to the origin. If nothing is painted, the result stays empty.
        if (canvas_.PixelAt(x, y) != 0) UnionRect(&painted, &painted, &pixel);
      }
    }
    return painted;
  }

  const float original_scale_ = dpi::GetDPIScale();
  xvisor::Canvas canvas_{100, 100};
};

TEST_F(DrawingTest, ResourcesFollowTheScale) {
  for (const float scale : {1.0f, 1.25f, 1.5f, 1.75f, 2.0f, 3.0f}) {
    dpi::SetDPIScale(scale);
    // At 1.25, for example, 64 becomes 80.
    EXPECT_EQ(MakeImageDrawing(L"res:APP\\Logo.png")->GetNaturalSize(), dpi::Scale(SIZE{64, 64}));
  }
}

// A picture that holds a word, as the "NEW" badges do, is the one of the user's language where it
// has one, and the English one elsewhere.
TEST_F(DrawingTest, AWordedPictureIsTheOneOfTheUsersLanguage) {
  const auto pixels = [&](const wchar_t* path) {
    Paint(MakeImageDrawing(path), {0, 0, 30, 16});
    std::vector<xvisor::Pixel> all;
    for (int y = 0; y < 16; ++y) {
      for (int x = 0; x < 30; ++x) all.push_back(canvas_.PixelAt(x, y));
    }
    return all;
  };
  const std::string before = ZRI18N::GetLanguage();
  ASSERT_TRUE(ZRI18N::SetLanguage("en-us"));
  const auto english = pixels(L"res:app\\setting\\new_hint.png");
  ASSERT_TRUE(ZRI18N::SetLanguage("zh-cn"));
  const auto chinese = pixels(L"res:app\\setting\\new_hint.png");
  // The plain name, asked for in Chinese, gives the same pixels as the name that spells the
  // language out.
  EXPECT_EQ(chinese, pixels(L"res:app\\setting\\new_hint.zh-cn.png"));
  EXPECT_NE(chinese, english);
  // A picture without words has no other.
  const auto logo_in_chinese = pixels(L"res:APP\\Logo.png");
  ASSERT_TRUE(ZRI18N::SetLanguage("en-us"));
  EXPECT_EQ(pixels(L"res:APP\\Logo.png"), logo_in_chinese);
  if (!before.empty()) ZRI18N::SetLanguage(before);
}

TEST_F(DrawingTest, StretchablePictureKeepsItsRim) {
  dpi::SetDPIScale(1.5f);
  Paint(MakeImageDrawing(L"platformres:app\\UIKit\\Button\\frame_button_focus.gft"));

  // The stretched frame keeps a thin rim: row 2 has the accent colour, while row 3 is already
  // empty. Column 97 is the third from the right, as row 2 is the third from the top.
  EXPECT_EQ(canvas_.PixelAt(0, 0), 0u);
  EXPECT_EQ(canvas_.PixelAt(20, 2), theme::GetColor("accent"));
  EXPECT_EQ(canvas_.PixelAt(20, 3), 0u);
  EXPECT_EQ(canvas_.PixelAt(97, 80), theme::GetColor("accent"));
}

TEST_F(DrawingTest, ModesPlaceThePicture) {
  // The picture is 40 x 20. Centred in 100 x 100 it starts at (100 - 40) / 2 = 30 and (100 - 20) /
  // 2 = 40; in 20 x 20 it is halved to 20 x 10. Fitting scales by 2.5 to 100 x 50. Covering 50 x
  // 50 also takes 2.5, and the overhang is clipped to the rectangle.
  const struct {
    ImageMode mode;
    RECT rect;
    RECT painted;
  } kCases[] = {
      {ImageMode::kCenter, {0, 0, 100, 100}, {30, 40, 70, 60}},
      {ImageMode::kCenter, {0, 0, 20, 20}, {0, 5, 20, 15}},
      {ImageMode::kFit, {0, 0, 100, 100}, {0, 25, 100, 75}},
      {ImageMode::kCover, {10, 10, 60, 60}, {10, 10, 60, 60}},
      {ImageMode::kStretch, {10, 10, 20, 90}, {10, 10, 20, 90}},
  };
  const auto drawing = MakeImageDrawing();
  drawing->SetTexture(std::make_shared<xvisor::Texture>(40, 20, std::vector(40 * 20, kRed)));
  for (const auto& test : kCases) {
    drawing->SetDrawMode(test.mode);
    EXPECT_EQ(Paint(drawing, test.rect), test.painted);
  }
}

TEST_F(DrawingTest, OnlyAMissingResourceIsAProblem) {
  test::ProblemLog problems;
  for (const wchar_t* path :
       {L"", L"res:app\\", L"C:\\none.png", L"OSRoot:C:\\none.png", L"platformres:app\\none.png"}) {
    const auto drawing = MakeImageDrawing(path);
    EXPECT_FALSE(drawing->IsLoaded());
    EXPECT_TRUE(IsEmpty(Paint(drawing)));
  }
  // All five paths load nothing and paint nothing, but one alone is reported.
  EXPECT_THAT(problems.Take(), ElementsAre(HasSubstr("app\\none.png")));
}

TEST_F(DrawingTest, BorderLiesOnWholePixels) {
  dpi::SetDPIScale(1.5f);
  const auto border = MakeBorderDrawing(kRed);
  border->SetFill(MakeColorDrawing(kBlue));
  border->SetRadius(8);
  Paint(border);

  EXPECT_EQ(canvas_.PixelAt(0, 0), 0u);
  // Even at a scale of 1.5 the edge is not blended: column 0 is pure red and column 1 pure blue.
  // Row 50 is far from the rounded corners.
  EXPECT_EQ(canvas_.PixelAt(0, 50), kRed);
  EXPECT_EQ(canvas_.PixelAt(1, 50), kBlue);
}

TEST_F(DrawingTest, TextFormatFollowsItsFontAndFlags) {
  dpi::SetDPIScale(2);
  const auto format = MakeTextFormat();
  const auto sizer = ATL::QueryAs<IHVCalcSizeSupporter>(format);
  EXPECT_EQ(sizer->CalcSize(0, 0), (SIZE{0, 20}));

  format->SetText(L"OK");
  format->SetFormatFlags(DT_CENTER | DT_VCENTER);
  // The centre is taken from the painted glyphs, hence a pixel of tolerance.
  const POINT center = CenterOf(Paint(format));
  EXPECT_NEAR(center.x, 50, 1);
  EXPECT_NEAR(center.y, 50, 1);

  // The format is not told of the new size; it must notice the change in its font by itself.
  format->GetFont()->SetSize(15);
  EXPECT_EQ(format->GetNaturalSize().cy, 56);
}

}  // namespace
}  // namespace hv
