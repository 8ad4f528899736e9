#include <gtest/gtest.h>

#include "contract/desktop_tips.h"
#include "ui/desktop_tips/desktop_tips_view.h"
#include "ui/inmeeting/tips/sliding_notice.h"
#include "uikit/tips/bubble_placement.h"

namespace {

TEST(BubblePlacement, ShiftsIntoItsBounds) {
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
  EXPECT_EQ(NoticeRectOnMonitor({0, 0, 1920, 1080}, 1.0f), (RECT{1610, 20, 1900, 110}));
  EXPECT_EQ(NoticeRectOnMonitor({0, 0, 1920, 1080}, 1.5f), (RECT{1455, 30, 1890, 165}));
  // Scaled lengths that end in a half are cut, whichever way they go.
  EXPECT_EQ(NoticeRectOnMonitor({0, 0, 1920, 1080}, 1.25f), (RECT{1533, 25, 1895, 137}));
  EXPECT_EQ(NoticeRectOnMonitor({0, 0, 1920, 1080}, 1.75f), (RECT{1378, 35, 1885, 192}));
  EXPECT_EQ(NoticeRectAtAnchor({100, 50, 1300, 800}, 1.25f), (RECT{925, 93, 1287, 205}));
}

TEST(DesktopTipsSize, FollowsTheTypeAndThePicture) {
  using namespace contract::desktop_tips;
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
