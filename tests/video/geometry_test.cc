#include <gmock/gmock.h>

#include <cmath>
#include <limits>

#include "demo/video/seating.h"
#include "ui/inmeeting/view/video/grid_background.h"
#include "ui/inmeeting/view/video/lock_button_view.h"
#include "ui/inmeeting/view/video/multi_watermark_view.h"
#include "ui/inmeeting/view/video/render_area_calculator.h"
#include "ui/inmeeting/view/video/strip_geometry.h"
#include "ui/inmeeting/view/video/watermark_view_item.h"
#include "ui/inmeeting/view/video/zoom_drag_tracker.h"

namespace {

using contract::video_presenter::StripPosition;
using hv::MessageId;

RECT Round(const D2D_RECT_F& r) {
  return {std::lround(r.left), std::lround(r.top), std::lround(r.right), std::lround(r.bottom)};
}

RenderAreaCalculator FullHdIn960x600(float scale) {
  RenderAreaCalculator area;
  area.SetFrame({0, 0, 960, 600});
  area.SetSourceSize({1920, 1080});
  area.SetScale(scale);
  return area;
}

TEST(RenderArea, FollowsTheScale) {
  constexpr RECT kWholePicture = {0, 420, 1920, 1500};
  const struct {
    float scale;
    RECT source, destination;
    bool can_pan;
  } cases[] = {
      {0, kWholePicture, {0, 30, 960, 570}, false},
      {1, {480, 660, 1440, 1260}, {0, 0, 960, 600}, true},
      {0.25f, kWholePicture, {240, 165, 720, 435}, false},
      {-1, kWholePicture, {0, 30, 960, 570}, false},
      {std::numeric_limits<float>::quiet_NaN(), kWholePicture, {0, 30, 960, 570}, false},
  };
  for (const auto& c : cases) {
    const RenderAreaCalculator area = FullHdIn960x600(c.scale);
    EXPECT_EQ(Round(area.source()), c.source) << c.scale;
    EXPECT_EQ(Round(area.destination()), c.destination) << c.scale;
    EXPECT_EQ(area.CanPan(), c.can_pan) << c.scale;
  }
}

TEST(RenderArea, PansUpToTheEdgesAndCentresForANewSource) {
  RenderAreaCalculator area = FullHdIn960x600(1);
  area.Pan({20, -5000});
  EXPECT_EQ(Round(area.source()), (RECT{460, 900, 1420, 1500}));
  const DisplayArea display = area.ComputeDisplayArea({0, 0, 960, 600});
  EXPECT_EQ(Round({display.x, display.y, display.width, display.height}),
            (RECT{-460, -480, 1920, 1080}));

  area.SetSourceSize({0, 0});
  EXPECT_EQ(Round(area.source()), (RECT{460, 900, 1420, 1500}));
  area.SetSourceSize({1920, 1080});
  EXPECT_EQ(Round(area.source()), (RECT{480, 660, 1440, 1260}));
}

TEST(ZoomDrag, AddsUpShortMovesAndEndsOutsideTheBounds) {
  std::vector<bool> presses;
  std::vector<POINT> drags;
  ZoomDragTracker tracker([&](bool pressed) { presses.push_back(pressed); },
                          [&](POINT by) { drags.push_back(by); });
  const std::pair<MessageId, POINT> steps[] = {
      {MessageId::kLeftDown, {150, 50}},   {MessageId::kPointerMove, {50, 50}},
      {MessageId::kLeftDown, {10, 10}},    {MessageId::kPointerMove, {25, 25}},
      {MessageId::kPointerMove, {30, 25}}, {MessageId::kLeftUp, {150, 50}},
      {MessageId::kPointerMove, {90, 90}}};
  for (const auto& [id, point] : steps)
    tracker.Handle({.id = id, .point = point}, {0, 0, 100, 100});

  EXPECT_EQ(presses, (std::vector{true, false}));
  EXPECT_EQ(drags, (std::vector<POINT>{{20, 15}}));
}

TEST(Strip, KeepsItsLastPageFull) {
  StripPager pager;
  pager.SetCount(12);
  EXPECT_FALSE(pager.Turn(-1));
  for (const int first : {5, 7}) {
    EXPECT_TRUE(pager.Turn(+1));
    EXPECT_EQ(pager.first_index(), first);
  }
  EXPECT_FALSE(pager.Turn(+1));

  pager.SetCount(6);
  EXPECT_EQ(pager.first_index(), 1);
  pager.SetCount(0);
  EXPECT_EQ(pager.first_index() + pager.shown_count(), 0);
}

TEST(Strip, TakesItsSizeFromTheLayout) {
  const StripSizes top = MeasureStrip(StripPosition::kTop, {1280, 720}, 3);
  EXPECT_EQ(top.strip, (SIZE{1280, 128}));
  EXPECT_EQ(top.panel, (SIZE{600, 128}));
  EXPECT_EQ(top.mask, (SIZE{227, 128}));
  const StripSizes right = MeasureStrip(StripPosition::kRight, {1280, 720}, 2);
  EXPECT_EQ(right.strip, (SIZE{209, 720}));
  EXPECT_EQ(right.panel, (SIZE{209, 236}));
  EXPECT_EQ(right.mask, (SIZE{209, 175}));
}

TEST(GridBackgroundPlace, CoversTheLayoutAndIsNeverShrunk) {
  EXPECT_EQ(PlaceGridBackground({100, 50}, {400, 300}), hv::MakeRect({-100, 0}, {600, 300}));
  EXPECT_EQ(PlaceGridBackground({100, 100}, {400, 300}), hv::MakeRect({0, -50}, {400, 400}));
  EXPECT_EQ(PlaceGridBackground({1920, 1080}, {400, 300}),
            hv::MakeRect({-760, -390}, {1920, 1080}));
}

TEST(LockButton, KeepsClearOfTheBars) {
  const std::pair<LockButtonPlace, int> cases[] = {
      {{}, 36},
      {{.compact = true}, 6},
      {{.below_bar = true}, 72},
      {{.compact = true, .below_bar = true}, 36},
      {{.below_bar = true, .strip_on_top = true}, 6},
      {{.below_bar = true, .in_main_window = false}, 36}};
  for (const auto& [place, margin] : cases) EXPECT_EQ(place.TopMargin(), margin);
}

TEST(Watermark, SplitsAtTheFirstBlankAndCountsWholeCells) {
  EXPECT_EQ(SplitWatermark(L"123456 Ada King"), (WatermarkLines{L"123456", L"Ada King"}));
  for (const wchar_t* whole : {L"123456", L" 123456", L"123456 "}) {
    EXPECT_EQ(SplitWatermark(whole), (WatermarkLines{whole, L""}));
  }
  EXPECT_EQ(CountWatermarkCells({600, 400}, 1), 2);
  EXPECT_EQ(CountWatermarkCells({600, 400}, 1.5), 1);
  EXPECT_EQ(CountWatermarkCells({600, 200}, 1), 0);
}

TEST(Seating, SeatsAnyPageEvenlyInsideThePanel) {
  for (const SIZE panel : {SIZE{1080, 578}, SIZE{500, 900}, SIZE{2560, 400}}) {
    for (int count = 1; count <= demo::kMaxTilesPerPage; ++count) {
      const std::vector<RECT> seats = demo::ArrangeSeats(count, panel);
      ASSERT_EQ(std::ssize(seats), count);
      for (int i = 0; i < count; ++i) {
        const RECT with_gap = hv::Inflate(seats[i], {7, 7, 7, 7});
        EXPECT_EQ(hv::Intersect(with_gap, hv::MakeRect({}, panel)), with_gap) << count;
        EXPECT_EQ(hv::SizeOf(seats[i]), hv::SizeOf(seats[0]));
        for (int j = 0; j < i; ++j)
          EXPECT_TRUE(hv::IsEmpty(hv::Intersect(with_gap, seats[j]))) << count;
      }
    }
  }
  EXPECT_EQ(demo::ArrangeSeats(1, {1616, 1000})[0], hv::MakeRect({8, 50}, {1600, 900}));
  EXPECT_TRUE(demo::ArrangeSeats(9, {20, 20}).empty());
}

}  // namespace
