/*
 * Exercises a scroll view, its bar and the view around it through code, wheel, mouse and keyboard.
 * The fixture nests a view 100 high, with content 400 high, in an outer view that can scroll as
 * well, so the inner position runs from 0 to 300. An event log tells the offset change from the
 * scrolled event that follows it. A separate test repeats clicks on scrolled content at two
 * scales, and sets the scale back at its end because it outlives the windows.
 */
#include "hv/scroll.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "event_log.h"
#include "hv/button.h"
#include "hv/dpi.h"
#include "support/gui/driver.h"
#include "support/gui/test_window.h"

namespace {

using testing::ElementsAre;

class ScrollView : public testing::Test {
 protected:
  ScrollView() { log_->Watch({view_}); }

  int Position() { return view_->GetScrollPos().y; }
  // Any pixel that is not fully transparent at this one point counts as a drawn bar.
  bool BarIsDrawn() { return Util::HV::PrintFrame(bar_)->PixelAt(6, 12) != 0; }

  const test::TestWindow window_{R"(<window size="300 200">
    <scroll name="outer" size="fill">
      <scroll name="view" size="200 100">
        <button name="first" height="40"/>
        <frame name="middle" height="320"/>
        <button name="last" height="40"/>
      </scroll>
      <frame height="400"/>
    </scroll>
  </window>)"};
  test::Driver user_;
  const hv::Ref<IHVScrollView> view_ = window_.Find<IHVScrollView>(L"view");
  const hv::Ref<IHVScrollBar> bar_ = view_->GetScrollBar(hv::Axis::kVertical);
  const ATL::CComPtr<test::EventLog> log_ = test::MakeEventLog(
      {{hv::event::kScrollOffsetChanged, "offset"}, {hv::event::kScrolled, "scrolled"}});
};

TEST_F(ScrollView, KeepsThePositionWithinTheContent) {
  // Only the vertical axis scrolls here, so x stays 0, and y stops at 400 - 100 = 300.
  view_->SetScrollPos({50, 9999});
  EXPECT_THAT(log_->Take(), ElementsAre("view:offset", "view:scrolled"));
  EXPECT_EQ(view_->GetContentRect(), (RECT{0, -300, 200, 100}));

  // The request is clamped to the position it already has, so no event goes out.
  view_->SetScrollPos({0, 9999});
  EXPECT_THAT(log_->Take(), ElementsAre());

  // The content shrinks to 40 + 50 + 40 = 130, which leaves 30 to scroll. The position is pulled
  // back at once and reported like any other move.
  window_.Find(L"middle")->SetHeight(50);
  EXPECT_EQ(Position(), 30);
  EXPECT_THAT(log_->Take(), ElementsAre("view:offset", "view:scrolled"));
}

TEST_F(ScrollView, ReachesChildrenThatCodeHasPlacedAlongEitherAxis) {
  view_->EnableScroll(hv::Axis::kHorizontal, true);
  window_.Find(L"middle")->SetRect({100, 500, 700, 600});
  view_->SetScrollPos({9999, 9999});
  // The far corner of the placed child sets the reach: 700 - 200 across and 600 - 100 down.
  EXPECT_EQ(view_->GetScrollPos(), (POINT{500, 500}));
}

TEST_F(ScrollView, PassesTheWheelOnAtItsEnd) {
  const auto outer = window_.Find<IHVScrollView>(L"outer");
  view_->SetScrollPos({0, 290});
  // The first notch has 10 left to go and is used up by the inner view, even though it stops
  // short. Only the next one, which finds no room, moves the outer view.
  user_.Wheel(view_, -1);
  EXPECT_EQ(Position(), 300);
  EXPECT_EQ(outer->GetScrollPos().y, 0);
  user_.Wheel(view_, -1);
  EXPECT_GT(outer->GetScrollPos().y, 0);
}

TEST_F(ScrollView, TheBarPagesAndDrags) {
  user_.Click(bar_);
  // A click beside the thumb moves by one page, the view's height of 100.
  EXPECT_EQ(Position(), 100);
  view_->SetScrollPos({0, 150});
  // At 150 of 300 the thumb is in the middle, where the drag takes hold. Moving 17 pixels up takes
  // off 75, and straying 40 pixels sideways does not let go.
  user_.Drag(bar_, {-40, -17});
  EXPECT_EQ(Position(), 75);

  // The view is destroyed inside its own offset event, so the scrolled event must not follow. Take
  // first empties the log of the earlier moves.
  log_->Once("view:offset", [&] { view_->FinalDestroy(); });
  log_->Take();
  bar_->SetPos(0);
  EXPECT_THAT(log_->Take(), ElementsAre("view:offset"));
}

TEST_F(ScrollView, FollowsTheKeyboardFocus) {
  user_.Click("first");
  user_.Press(VK_TAB);
  // The focused button ends at 400, so the view scrolls just far enough to show it whole; Page Up
  // then goes back by 100.
  EXPECT_EQ(Position(), 300);
  user_.Press(VK_PRIOR);
  EXPECT_EQ(Position(), 200);
}

TEST_F(ScrollView, TheBarStaysOutOfTheWayUntilItIsNeeded) {
  user_.MoveAway();
  EXPECT_TRUE(BarIsDrawn());
  bar_->SetRevealOnHover(true);
  EXPECT_FALSE(BarIsDrawn());
  user_.Hover("first");
  EXPECT_TRUE(BarIsDrawn());

  // The content is now 80 high in a view of 100. With nothing to scroll, the bar neither draws nor
  // takes the pointer: its centre, at y 50, belongs to the button that spans 40 to 80.
  window_.Find(L"middle")->SetHidden(true);
  EXPECT_FALSE(BarIsDrawn());
  EXPECT_EQ(view_->FrameFromPoint(hv::CenterOf(bar_->GetScreenRect())), window_.Find(L"last"));
}

}  // namespace

// A click on what the content holds reaches it wherever the content has been scrolled to, at
// every scale.
TEST(ScrollViewAtScale, ClicksReachWhatTheContentHolds) {
  for (const double scale : {1.0, 1.5}) {
    // The scale is set before the window is built, and the inner block destroys the window before
    // the scale changes again. Odd heights and offsets give half pixels at 1.5, as 33 gives 49.5,
    // where drawing and hit testing could round apart.
    hv::dpi::SetDPIScale(scale);
    {
      const test::TestWindow window{R"(<window size="300 200">
        <scroll name="view" scroll="vertical" size="fill" layout="column" padding="24 8 24 16">
          <edit name="subject" height="33"/>
          <frame height="101"/>
          <row height="29"><check name="check" text="Check"/><switch name="switch"/></row>
          <frame height="401"/>
        </scroll>
      </window>)"};
      test::Driver user;
      const auto view = window.Find<IHVScrollView>(L"view");
      const auto check = window.Find<IHVCheckButton>(L"check");
      const auto toggle = window.Find<IHVCheckButton>(L"switch");
      for (const int offset : {0, 1, 7, 33}) {
        view->SetScrollPos({0, offset});
        user.Click("subject");
        user.Click(check);
        user.Click(toggle);
        EXPECT_TRUE(check->IsChecked()) << scale << " at " << offset;
        EXPECT_TRUE(toggle->IsChecked()) << scale << " at " << offset;
        // A click toggles, so each round has to start unchecked for the next check to prove its
        // own click.
        check->SetChecked(false);
        toggle->SetChecked(false);
      }
    }
  }
  hv::dpi::SetDPIScale(1);
}
