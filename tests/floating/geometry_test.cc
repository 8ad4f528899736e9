/*
 * Checks the arithmetic behind the floating window without opening one. Each test runs a table of
 * inputs through one function of the floating namespace and compares plain sizes, limits or
 * points. The results build on each other: a tile's height follows from its width, the strip's
 * from its tiles, and the window's from its content. The view tests meet the same numbers again on
 * real windows.
 */
#include "hv/geometry.h"

#include <gtest/gtest.h>

#include <limits>

#include "contract/floating.h"
#include "ui/inmeeting/floating/floating_geometry.h"

namespace {

using framework::Variant;
namespace contract = ::contract::float_speaking;

// A speaking line gets one bar of 36, so 36 becomes 72. Video content gets 72, so 138 becomes 210.
// With no content the bar remains.
TEST(FloatingGeometry, TheWindowAddsItsBarsToTheContent) {
  struct Case {
    int content;
    bool is_video;
    SIZE expected;
  };
  for (const Case& c : {Case{36, false, {236, 72}}, Case{138, true, {236, 210}},
                        Case{666, true, {236, 738}}, Case{0, false, {236, 36}}}) {
    EXPECT_EQ(floating::WindowSizeFor(c.content, c.is_video), c.expected) << c.content;
  }
}

// The expected pair is the greatest text width and whether a second line is allowed. The button
// decides the first, a video above the second.
TEST(FloatingGeometry, TheSpeakingLineTakesASecondLineOnlyWhenAlone) {
  struct Case {
    bool return_visible;
    bool below_video;
    floating::SpeakingTextLayout expected;
  };
  for (const Case& c : {Case{true, false, {150, true}}, Case{false, false, {175, true}},
                        Case{true, true, {150, false}}, Case{false, true, {175, false}}}) {
    EXPECT_EQ(floating::SpeakingTextLayoutFor(c.return_visible, c.below_video), c.expected)
        << c.return_visible << c.below_video;
  }
}

TEST(FloatingGeometry, ThePositionIsTheModelsOrNearTheTopRight) {
  struct Case {
    Variant position;
    float scale;
    POINT expected;
  };
  // The default place scales both figures and cuts off the rest: at 1.25, 236 becomes 295 and 62
  // becomes 77 from 77.5. A position from the model is not scaled. NaN and 1e300 have no int
  // value, and converting them unchecked is undefined, so they must end at 0.
  const Case cases[] = {
      {Variant::Object({{contract::kIsDefaultPosition, true}}), 1.0f, {1920 - 236, 62}},
      {Variant::Object({{contract::kIsDefaultPosition, true}}), 1.5f, {1920 - 354, 93}},
      {Variant::Object({{contract::kIsDefaultPosition, true}}), 1.25f, {1920 - 295, 77}},
      // Truncated toward zero, and left where the model put it, off the screen too.
      {Variant::Object({{contract::kX, 100.9}, {contract::kY, 40.2}}), 1.5f, {100, 40}},
      {Variant::Object({{contract::kX, -20.7}, {contract::kY, 3000.0}}), 1.0f, {-20, 3000}},
      // Without a position, or with none that a screen has, the top left corner.
      {Variant::Object(), 1.0f, {0, 0}},
      {Variant::Object(
           {{contract::kX, std::numeric_limits<double>::quiet_NaN()}, {contract::kY, 1e300}}),
       1.0f,
       {0, 0}},
  };
  for (const Case& c : cases) {
    const POINT place = floating::WindowPositionFor(c.position, 1920, c.scale);
    EXPECT_EQ(place.x, c.expected.x) << c.position;
    EXPECT_EQ(place.y, c.expected.y) << c.position;
  }
}

TEST(FloatingGeometry, VideosAreSixteenByNineAndTruncated) {
  struct Case {
    int width;
    int height;
  };
  // 100 * 9 / 16 is 56.25 and gives 56.
  for (const Case& c : {Case{320, 180}, Case{100, 56}, Case{236, 132}, Case{0, 0}}) {
    EXPECT_EQ(floating::VideoHeightFor(c.width), c.height) << c.width;
  }
}

TEST(FloatingGeometry, TheUserListStacksAtMostFiveRows) {
  struct Case {
    int width;
    int tiles;
    SIZE strip;
    SIZE host;
    SIZE grid;
  };
  // At a width of 160 a tile is 90 high: five make a grid of 450, the strip adds 6 and the host 72
  // more. Seven tiles measure the same as five.
  const Case cases[] = {
      {160, 5, {160, 456}, {160, 528}, {160, 450}},
      {160, 7, {160, 456}, {160, 528}, {160, 450}},
      {236, 3, {236, 402}, {236, 474}, {236, 396}},
      {236, 0, {236, 6}, {236, 78}, {236, 0}},
  };
  for (const Case& c : cases) {
    const floating::UserListSizes sizes = floating::MeasureUserList(c.width, c.tiles);
    EXPECT_EQ(sizes.strip, c.strip) << c.tiles;
    EXPECT_EQ(sizes.host, c.host) << c.tiles;
    EXPECT_EQ(sizes.grid, c.grid) << c.tiles;
  }
}

}  // namespace
