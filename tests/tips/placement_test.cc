/*
 * Checks the arithmetic that places tips, notices and the desktop card, on plain rectangles.
 * Tables pair inputs with the exact result, so a shift of one pixel shows up. A notice has a place
 * at its anchor and one on the monitor, a choice between them by the windows in the way, and a
 * move below the share bar. Right and bottom edges lie outside a RECT, which decides the cases
 * where edges touch.
 */
#include <gtest/gtest.h>

#include <vector>

#include "contract/desktop_tips.h"
#include "contract/floating.h"
#include "ui/inmeeting/floating/floating_geometry.h"
#include "ui/inmeeting/tips/sliding_notice.h"
#include "ui/tips/desktop/desktop_tips_view.h"
#include "uikit/tips/bubble_placement.h"

namespace {

TEST(BubblePlacement, ShiftsIntoItsBounds) {
  // The monitor lies left of the primary one, so clamping to zero would fail. The second rectangle
  // moves by what it sticks out, 90 px right and 20 px down, and keeps its size.
  constexpr RECT kMonitor = {-1000, 0, 0, 800};
  const struct {
    RECT rect;
    RECT shifted;
  } kCases[] = {
      {{-500, 10, -300, 50}, {-500, 10, -300, 50}},
      {{-1090, -20, -890, 20}, {-1000, 0, -800, 40}},
      {{-100, 790, 100, 830}, {-200, 760, 0, 800}},
      {{-1100, 10, 100, 50}, {-1200, 10, 0, 50}},  // Too wide: flush with the right edge.
  };
  for (const auto& [rect, shifted] : kCases) EXPECT_EQ(ShiftInto(rect, kMonitor), shifted);
}

TEST(BubblePlacement, HasRoomOnItsSideOfTheTargetOnlyWithinTheBounds) {
  // With up false the room is target.y - 3 - top, as 53 - 3 - 0 = 50; with up true it is bottom -
  // 3 - target.y. A negative result counts as 0, and so does a target off the monitor, even where
  // the formula gives 600 - 3 + 20 = 617.
  constexpr RECT kMonitor = {0, 0, 800, 600};
  const struct {
    POINT target;
    bool up;
    int room;
  } kCases[] = {
      {{400, 53}, false, 50},  {{400, 2}, false, 0},   // Above, 3 px away.
      {{400, 547}, true, 50},  {{400, 598}, true, 0},  // Below.
      {{400, 10}, true, 587},  {{400, 590}, false, 587},
      {{400, -20}, true, 0},   {{400, 650}, false, 0},  // From off the monitor: none.
      {{10, 300}, false, 297},  // Across a side: shifting it sideways lays it over nothing.
  };
  for (const auto& [target, up, room] : kCases) {
    EXPECT_EQ(RoomAtArrowTarget(target, up, kMonitor), room) << target.y << " " << up;
  }
}

TEST(NoticePlacement, ScalesItsOffsetsAndItsSize) {
  EXPECT_EQ(NoticeRectAtAnchor({100, 50, 1300, 800}, 1.0f), (RECT{1000, 85, 1290, 175}));
  EXPECT_EQ(NoticeRectAtAnchor({100, 50, 1700, 950}, 1.5f), (RECT{1250, 102, 1685, 237}));
  EXPECT_EQ(NoticeRectOnMonitor({0, 0, 1920, 1080}, 1.0f), (RECT{1384, 20, 1674, 110}));
  EXPECT_EQ(NoticeRectOnMonitor({0, 0, 1920, 1080}, 1.5f), (RECT{1116, 30, 1551, 165}));
  // Scaled lengths that end in a half are cut, whichever way they go.
  EXPECT_EQ(NoticeRectOnMonitor({0, 0, 1920, 1080}, 1.25f), (RECT{1250, 25, 1612, 137}));
  // The cut falls on the finished edge: 1920 - 246 * 1.75 = 1489.5 gives 1489, where cutting 430.5
  // first would give 1490. The width is cut by itself, 507.5 to 507, so the left edge is 1489 -
  // 507 = 982.
  EXPECT_EQ(NoticeRectOnMonitor({0, 0, 1920, 1080}, 1.75f), (RECT{982, 35, 1489, 192}));
  EXPECT_EQ(NoticeRectAtAnchor({100, 50, 1300, 800}, 1.25f), (RECT{925, 93, 1287, 205}));
}

TEST(NoticePlacement, GoesBelowTheShareBarWhereItWouldCoverIt) {
  // The gap of 8 counts only once the notice has to move, to 84 + 8 = 92: a bar that ends 4 px
  // short of it changes nothing. A right edge of 1385 still covers column 1384, an overlap of one
  // pixel.
  constexpr RECT kNotice = {1384, 20, 1674, 110};
  const struct {
    const char* what;
    RECT area;
    RECT placed;
  } kCases[] = {
      {"no bar", {}, kNotice},
      {"a bar that ends before it", {530, 0, 1380, 84}, kNotice},
      {"a bar that reaches into it", {530, 0, 1390, 84}, {1384, 92, 1674, 182}},
      {"a bar that ends on its left edge", {530, 0, 1385, 84}, {1384, 92, 1674, 182}},
      {"a bar above it", {1400, 0, 1600, 20}, kNotice},
  };
  for (const auto& [what, area, placed] : kCases) {
    EXPECT_EQ(KeepNoticeClearOf(kNotice, area, 8), placed) << what;
  }
}

TEST(NoticePlacement, GivesWayToAWindowOverTheMeetingWhereTheMonitorsCornerIsFree) {
  // The anchor's place gives way only if a window covers it and none covers the monitor's. The
  // windows have to be judged together: in the fourth case each place is covered by a different
  // one.
  constexpr RECT kAnchor = {1250, 102, 1685, 237};
  constexpr RECT kMonitor = {1116, 30, 1551, 165};
  const struct {
    std::vector<RECT> windows;
    RECT chosen;
  } kCases[] = {
      {{}, kAnchor},
      {{{100, 300, 900, 900}}, kAnchor},                        // Apart from both.
      {{{500, 185, 1280, 935}}, kMonitor},                      // Under the anchor's place only.
      {{{500, 185, 1280, 935}, {1000, 0, 1200, 60}}, kAnchor},  // Under both: it stays.
      {{{1000, 0, 1700, 900}}, kAnchor},
      {{{1685, 102, 1900, 237}}, kAnchor},  // Edge to edge covers nothing.
  };
  for (const auto& [windows, chosen] : kCases) {
    EXPECT_EQ(ChooseNoticeRect(kAnchor, kMonitor, windows), chosen) << windows.size();
  }
}

// On the monitor, as while the user shares, the floating window of the meeting stands at the top
// right corner: the notice lies beside it, so that its buttons can be reached.
TEST(NoticePlacement, OnTheMonitorItLiesBesideTheFloatingWindow) {
  const RECT monitor = {0, 0, 1920, 1080};
  const auto default_place =
      framework::Variant::Object({{contract::float_speaking::kIsDefaultPosition, true}});
  for (const float scale : {1.0f, 1.25f, 1.5f, 1.75f, 2.0f}) {
    const POINT origin = floating::WindowPositionFor(default_place, 1920, scale);
    // The size comes unscaled and is multiplied below, while the origin already includes the
    // scale.
    const SIZE size = floating::WindowSizeFor(/*content_height=*/400, /*is_video=*/true);
    const RECT window = {origin.x, origin.y,
                         origin.x + static_cast<LONG>(static_cast<float>(size.cx) * scale),
                         origin.y + static_cast<LONG>(static_cast<float>(size.cy) * scale)};
    const RECT notice = NoticeRectOnMonitor(monitor, scale);
    RECT overlap;
    EXPECT_FALSE(IntersectRect(&overlap, &window, &notice)) << scale;
  }
}

TEST(DesktopTipsSize, FollowsTheTypeAndThePicture) {
  using namespace contract::desktop_tips;
  // The 640 by 360 picture is shown at 320 by 180, plus 14 each way: 334 by 194. The page bar adds
  // 30 to the height, but must not turn the zero size of a missing picture into a strip.
  const struct {
    TipType type;
    SIZE picture;
    bool keep_size;
    bool page_bar;
    SIZE window;
  } kCases[] = {
      {TipType::kPicture, {640, 360}, false, false, {334, 194}},
      {TipType::kPicture, {640, 360}, false, true, {334, 224}},
      {TipType::kPicture, {100, 50}, true, false, {114, 64}},
      {TipType::kPicture, {0, 0}, false, true, {0, 0}},
      {TipType::kText, {}, false, false, {334, 240}},
      {TipType::kText, {}, false, true, {334, 270}},
      {TipType{2}, {640, 360}, false, true, {0, 0}},
  };
  for (const auto& [type, picture, keep_size, page_bar, window] : kCases) {
    const auto tip = framework::Variant::Object(
        {{Tip::kType, type}, {Tip::kKeepPictureSize, keep_size}, {Tip::kHasPageBar, page_bar}});
    EXPECT_EQ(DesktopTipsView::CalculateWndSize(tip, picture), window) << tip;
  }
}

}  // namespace
