/*
 * Drags splitter bars and checks the sizes of the frames on both sides. In the row one side fills
 * what the other leaves, so only the dock has a width of its own to change. In the column both
 * sides have a fixed height, and the bar has to change the two together so that their sum stays
 * the same.
 */
#include <gtest/gtest.h>

#include "hv/panels.h"
#include "support/gui/driver.h"
#include "support/gui/test_window.h"

namespace {

// The bar gives room to the one side and takes it from the other, and never takes a side beyond
// its limits or below nothing.
TEST(Splitter, SharesTheRoomWithinItsLimits) {
  const test::TestWindow window(R"(<window size="600 200">
    <row size="fill">
      <frame name="meeting" width="fill" height="fill"/>
      <splitter name="bar" width="4" height="fill"/>
      <frame name="dock" width="200" height="fill"/>
    </row>
  </window>)");
  test::Driver user;
  const auto bar = window.Find<IHVSplitter>(L"bar");
  const auto dock = window.Find(L"dock");
  const auto meeting = window.Find(L"meeting");
  // The limits hold for the dock alone: the meeting side grows to 446 without being stopped at
  // 300.
  bar->SetMinExtent(150);
  bar->SetMaxExtent(300);

  struct Case {
    int drag_by;
    // Each drag starts from the width that the last one left, so the order matters: 200 + 50 =
    // 250, then the maximum of 300, then 300 - 40 = 260, then the minimum of 150. Dragging left
    // widens the dock, which lies to the right of the bar.
    int dock_width;
  } const cases[] = {{-50, 250}, {-500, 300}, {40, 260}, {500, 150}};
  for (const auto& [drag_by, dock_width] : cases) {
    user.Drag(bar, {drag_by, 0});
    EXPECT_EQ(dock->GetWidth(), dock_width) << "after a drag by " << drag_by;
    EXPECT_EQ(meeting->GetWidth(), 600 - 4 - dock_width) << "after a drag by " << drag_by;
  }
}

TEST(Splitter, InAColumnMovesBothSidesThatHaveTheirOwnHeight) {
  const test::TestWindow window(R"(<window size="200 400">
    <column size="fill">
      <frame name="top" width="fill" height="200"/>
      <splitter name="bar" width="fill" height="2"/>
      <frame name="bottom" width="fill" height="198"/>
    </column>
  </window>)");
  test::Driver user;
  const auto bar = window.Find<IHVSplitter>(L"bar");

  user.Drag(bar, {0, -60});
  EXPECT_EQ(window.Find(L"top")->GetHeight(), 140);
  EXPECT_EQ(window.Find(L"bottom")->GetHeight(), 258);

  // The two heights share 400 - 2 = 398. With no limits set, the lower side stops at 0 and the
  // upper one takes all of it.
  user.Drag(bar, {0, 1000});
  EXPECT_EQ(window.Find(L"top")->GetHeight(), 398);
  EXPECT_EQ(window.Find(L"bottom")->GetHeight(), 0);
}

}  // namespace
