/*
 * Draws on small canvases in memory, then compares pixels, clip bounds or the sum of alpha with
 * values worked out by hand. Drawing coordinates count from the canvas's current origin, while
 * PixelAt counts from the surface's corner, and rectangles exclude their right and bottom edges.
 * Each test builds its own canvases, so the tests' order does not matter, but within a test later
 * steps often rely on what earlier ones painted.
 */
#include "xvisor/canvas.h"

#include <gtest/gtest.h>

#include <cmath>
#include <numbers>
#include <vector>

#include "xvisor/texture.h"

namespace xvisor {
namespace {

// An opaque colour is the same with and without premultiplied alpha, so these serve both as
// drawing arguments and as expected pixels.
constexpr Color kRed = 0xFFFF0000;
constexpr Color kGreen = 0xFF00FF00;
constexpr Color kBlue = 0xFF0000FF;
constexpr Color kWhite = 0xFFFFFFFF;
constexpr double kPi = std::numbers::pi;

// Sums alpha as a share of a pixel, whatever the colour, so partly covered edges count in part:
// alpha 0x80 adds 128/255, about 0.5.
double CoveredArea(const Canvas& canvas) {
  double area = 0;
  for (int y = 0; y < canvas.height(); ++y) {
    for (int x = 0; x < canvas.width(); ++x) area += (canvas.PixelAt(x, y) >> 24) / 255.0;
  }
  return area;
}

TEST(CanvasTest, StateRestoresOriginAndClip) {
  Canvas canvas(20, 20);
  {
    const Canvas::State state(canvas);
    canvas.Translate(5, 5);
    // The clip counts from the moved origin and is cut at the surface's lower edge, so its bottom
    // is 20 - 5 = 15, not 100.
    canvas.ClipRect({0, 0, 4, 100});
    EXPECT_EQ(canvas.ClipBounds().bottom, 15);
    canvas.FillRect({-10, -10, 100, 2}, kRed);
  }
  canvas.FillRect({0, 0, 1, 1}, kBlue);

  EXPECT_EQ(canvas.PixelAt(0, 0), kBlue);
  EXPECT_EQ(canvas.PixelAt(5, 5), kRed);
  EXPECT_EQ(CoveredArea(canvas), 4 * 2 + 1);
}

// As a window's piece that lies far off the screen is drawn into a bitmap at its own place.
TEST(CanvasTest, AnOriginFarOffBringsFarPointsBackOntoTheSurface) {
  // This needs 28 bits and a float holds 24, so adding the origin in float would lose the small
  // offsets below.
  constexpr int kFar = (1 << 28) - 1;
  const Texture red(2, 2, std::vector<Pixel>(4, kRed));
  Canvas canvas(10, 10);
  canvas.Translate(kFar, 0);
  canvas.DrawTexture(red, {-kFar + 3, 4, -kFar + 5, 6});
  canvas.FillRect({-kFar + 7, 0, -kFar + 8, 1}, kBlue);

  EXPECT_EQ(canvas.PixelAt(3, 4), kRed);
  EXPECT_EQ(canvas.PixelAt(4, 5), kRed);
  EXPECT_EQ(canvas.PixelAt(7, 0), kBlue);
  EXPECT_EQ(CoveredArea(canvas), 2 * 2 + 1);
}

TEST(CanvasTest, BlendsPremultiplied) {
  Canvas canvas(2, 1);
  canvas.Clear({1, 0, 2, 1}, kBlue);
  // Red is stored multiplied by its alpha, as 0x80; over opaque blue, 255 - 128 = 127 of the blue
  // remains, hence 0x7F.
  canvas.FillRect({0, 0, 2, 1}, 0x80FF0000);

  EXPECT_EQ(canvas.PixelAt(0, 0), 0x80800000u);
  EXPECT_EQ(canvas.PixelAt(1, 0), 0xFF80007Fu);
}

// Beneath is the same as painting the canvas over the other one, and keeps to the clip.
TEST(CanvasTest, ACanvasLaidBeneathIsAsIfPaintedOver) {
  Canvas below(6, 4);
  below.FillRect({0, 0, 6, 4}, 0x80102030);
  below.FillRect({2, 0, 6, 4}, kGreen);
  Canvas painted(8, 6);
  painted.FillRect({0, 0, 8, 6}, 0x40FF0000);
  painted.FillRect({4, 0, 5, 6}, kBlue);
  Canvas expected(8, 6);
  expected.DrawCanvas(below, {1, 1});
  expected.DrawCanvas(painted, {0, 0});

  Canvas canvas(8, 6);
  canvas.DrawCanvas(painted, {0, 0});
  canvas.Translate(1, 0);
  canvas.ClipRect({0, 0, 5, 6});
  // Origin and offset add up to (1, 1), as in the expected canvas. The clip ends before column 6,
  // which the lower canvas also reaches, so that column must stay as painted.
  canvas.DrawCanvasBeneath(below, {0, 1});
  for (int y = 0; y < 6; ++y) {
    for (int x = 0; x < 8; ++x) {
      const bool clipped = x < 1 || x >= 6;
      EXPECT_EQ(canvas.PixelAt(x, y), clipped ? painted.PixelAt(x, y) : expected.PixelAt(x, y))
          << x << "," << y;
    }
  }
}

TEST(CanvasTest, ShapesCoverTheirExactArea) {
  static constexpr RECT kBox = {5, 5, 45, 35};
  static constexpr PointF kTriangle[] = {{0.5f, 0.5f}, {40.5f, 0.5f}, {0.5f, 30.5f}};
  static constexpr PointF kOverhanging[] = {{-50, 0}, {50, 0}, {50, 50}};
  // Four corners of radius r cut (4 - pi) * r * r off the box's 1200. Strokes lie inside the
  // shape: 1.5 on each side leaves a hole of 37 by 27, and the ring runs from radius 18 to 20. The
  // line is 50 long and 4 wide, with round ends of radius 2.
  const struct {
    const char* name;
    void (*draw)(Canvas&);
    double area;
  } kCases[] = {
      {"rounded", [](Canvas& c) { c.FillRoundRect(kBox, 8, kRed); }, 1200 - (4 - kPi) * 64},
      {"one corner", [](Canvas& c) { c.FillRoundRect(kBox, {0, 10, 0, 0}, kRed); },
       1200 - (4 - kPi) * 25},
      {"pill", [](Canvas& c) { c.FillRoundRect(kBox, Radii::kRound, kRed); }, 300 + kPi * 225},
      {"outline", [](Canvas& c) { c.StrokeRoundRect(kBox, 0, 1.5f, kRed); }, 1200 - 37 * 27},
      {"disc", [](Canvas& c) { c.FillCircle({25, 25}, 20, kRed); }, kPi * 400},
      {"ring", [](Canvas& c) { c.StrokeCircle({25, 25}, 20, 2, kRed); }, kPi * (400 - 324)},
      {"triangle", [](Canvas& c) { c.FillPolygon(kTriangle, kRed); }, 600},
      {"clipped", [](Canvas& c) { c.FillPolygon(kOverhanging, kRed); }, 1875},
      {"line", [](Canvas& c) { c.DrawLine({5, 5}, {35, 45}, 4, kRed); }, 200 + kPi * 4},
      {"not a number", [](Canvas& c) { c.FillCircle({NAN, 0}, 5, kRed); }, 0},
  };
  for (const auto& test : kCases) {
    Canvas canvas(50, 50);
    test.draw(canvas);
    EXPECT_NEAR(CoveredArea(canvas), test.area, 2) << test.name;
  }
}

TEST(CanvasTest, ShadowFadesOutWithinItsBlur) {
  Canvas canvas(60, 60);
  canvas.DrawShadow({15, 15, 45, 45}, 4, 10, 0xFF000000);

  // The blur of 10 reaches left from 15 to column 5, so column 4 stays empty; the box's edge has
  // about half the alpha.
  EXPECT_EQ(canvas.PixelAt(4, 30), 0u);
  EXPECT_NEAR(canvas.PixelAt(15, 30) >> 24, 128, 16);
  EXPECT_EQ(canvas.PixelAt(30, 30), 0xFF000000u);
}

TEST(CanvasTest, ShrinkingAveragesEveryPixel) {
  Canvas stripes(64, 64);
  stripes.Clear(stripes.ClipBounds(), 0xFF000000);
  for (int x = 0; x < 64; x += 2) stripes.FillRect({x, 0, x + 1, 64}, kWhite);

  Canvas canvas(8, 8);
  canvas.DrawTexture(*stripes.ToTexture(), canvas.ClipBounds());

  // Each target pixel stands for 8 by 8 source pixels, half of them white, so the mean is 127.5.
  EXPECT_NEAR(canvas.PixelAt(4, 4) & 0xFF, 128, 2);
  EXPECT_EQ(CoveredArea(canvas), 64);
}

TEST(CanvasTest, TexturesCanBeCroppedZoomedTintedCutAndTurned) {
  const Texture texture(2, 2, {kRed, kGreen, kBlue, kWhite});
  Canvas canvas(40, 40);

  canvas.DrawTexture(texture, {0, 0, 40, 40}, RECT{1, 0, 2, 1});
  EXPECT_EQ(canvas.PixelAt(0, 39), kGreen);

  // One texel now spans 50000 pixels, so the whole canvas turns red; the rounded corner cut below
  // shows this red.
  canvas.DrawTexture(texture, {0, 0, 100000, 100000});
  EXPECT_EQ(canvas.PixelAt(39, 39), kRed);

  canvas.DrawTexture(texture, {0, 0, 40, 40}, {.tint = kBlue, .corners = Radii::kRound});
  EXPECT_EQ(canvas.PixelAt(0, 0), kRed);
  EXPECT_EQ(canvas.PixelAt(30, 10), kBlue);

  // The turn is clockwise: the lower left texel, blue, comes to the upper left, and red moves to
  // the right.
  canvas.DrawTexture(texture, {0, 0, 2, 2}, {.angle = 90});
  EXPECT_EQ(canvas.PixelAt(0, 0), kBlue);
  EXPECT_EQ(canvas.PixelAt(1, 0), kRed);
}

TEST(CanvasTest, NineSliceStretchesOnlyTheMiddle) {
  const Texture texture(3, 1, {kRed, kGreen, kBlue});
  Canvas canvas(10, 2);
  canvas.DrawNineSlice(texture, {0, 0, 10, 1}, {.left = 1, .right = 1});
  // At a width of 2 the two fixed edges take all the room and the green middle vanishes.
  canvas.DrawNineSlice(texture, {0, 1, 2, 2}, {.left = 1, .right = 1});

  EXPECT_EQ(canvas.PixelAt(0, 0), kRed);
  EXPECT_EQ(canvas.PixelAt(1, 0), kGreen);
  EXPECT_EQ(canvas.PixelAt(8, 0), kGreen);
  EXPECT_EQ(canvas.PixelAt(9, 0), kBlue);
  EXPECT_EQ(canvas.PixelAt(1, 1), kBlue);
}

TEST(CanvasTest, GdiFollowsOriginAndClip) {
  Canvas canvas(10, 10);
  canvas.Translate(4, 4);
  canvas.ClipRect({0, 0, 2, 2});
  PatBlt(canvas.Handle(), -4, -4, 10, 10, WHITENESS);

  EXPECT_EQ(canvas.PixelAt(3, 3), 0u);
  // Only the colour is compared, because GDI does not maintain alpha.
  EXPECT_EQ(canvas.PixelAt(5, 5) & 0xFFFFFF, 0xFFFFFFu);
  EXPECT_EQ(canvas.PixelAt(6, 6), 0u);
}

TEST(CanvasTest, CopiesOnePartToADeviceContext) {
  Canvas source(10, 10);
  source.Clear(source.ClipBounds(), kGreen);
  source.FillRect({2, 1, 3, 2}, kRed);
  Canvas target(10, 10);
  // The rectangle names the same place in source and target: the red pixel stays at (2, 1), and 3
  // * 2 pixels arrive.
  source.CopyTo(target.Handle(), {2, 1, 5, 3});

  EXPECT_EQ(target.PixelAt(2, 1), kRed);
  EXPECT_EQ(target.PixelAt(4, 2), kGreen);
  EXPECT_EQ(CoveredArea(target), 6);
}

TEST(CanvasTest, ImpossibleSizeGivesAnEmptyCanvas) {
  Canvas canvas(-1, 1 << 30);
  canvas.FillRoundRect({0, 0, 10, 10}, 2, kRed);

  EXPECT_EQ(canvas.width(), 0);
  EXPECT_EQ(canvas.Handle(), nullptr);
  EXPECT_EQ(canvas.ToTexture(), nullptr);
}

}  // namespace
}  // namespace xvisor
