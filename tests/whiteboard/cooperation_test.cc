/*
 * Checks co-editing on a board laid over the meeting's big video, first the two functions that
 * compute the places of the board and its toolbar, then the real page inside a small test window.
 * Commands to the page show, hide and close both parts together. What lies on the board comes from
 * two recording models: tests publish the rectangle, the input switch and the tools there, and
 * read the pointer and tool actions back from them. The board becomes a child of the frame handed
 * over with the show command, while the toolbar has a window of its own.
 */
#include <gmock/gmock.h>

#include <climits>

#include "contract/in_meeting.h"
#include "contract/pages.h"
#include "fake_touch.h"
#include "hv/dpi.h"
#include "hv/events.h"
#include "hv/window.h"
#include "pages/controller_manager.h"
#include "support/gui/driver.h"
#include "support/gui/test_window.h"
#include "support/pages/recording_pages.h"
#include "support/runtime/recording_runtime.h"
#include "ui/controller/route_tables.h"
#include "ui/inmeeting/view/whiteboard/cooperation_toolbar_view.h"
#include "ui/inmeeting/view/whiteboard/cooperation_view.h"
#include "uikit/element/event_listener_helper.h"
#include "whiteboard/whiteboard_steps.h"

namespace {

namespace wb = contract::whiteboard;
namespace tb = contract::whiteboard::toolbar;
namespace big_video = contract::in_meeting::big_video;
namespace meeting_window = contract::meeting_window;
using framework::Variant;
using tb::Item;

Variant Wanted(double left, double top, double width, double height) {
  return Variant::Object({{wb::kBoardLeft, left},
                          {wb::kBoardTop, top},
                          {wb::kBoardWidth, width},
                          {wb::kBoardHeight, height}});
}

// Its right and bottom edges are 120 + 800 = 920 and 40 + 450 = 490.
const Variant kVideoFrame = Variant::Object({{big_video::kLeft, 120},
                                             {big_video::kTop, 40},
                                             {big_video::kWidth, 800},
                                             {big_video::kHeight, 450}});

// A left or top of 0 or less is taken from the video frame, each by itself, and so is a width or
// height of 0. In the first row only the left is open: it becomes 120, the right edge 120 + 300 =
// 420, and the top stays 10.
TEST(CooperationBoardRect, TakesTheBigVideoForWhatTheModelLeavesOpen) {
  struct Case {
    const char* name;
    Variant wanted;
    Variant video_frame;
    RECT rect;
  };
  // Fractions are cut before the sum: 30.7 and 300.9 give 30 + 300 = 330, not 331. Large numbers
  // are limited to 1 << 24 in either direction, so the far edge is at most 1 << 25 and fits a
  // LONG, which 2e9 + 2e9 would not. Fields that a tile lacks count as 0.
  const Case cases[] = {
      {"a position before the frame", Wanted(-5, 10, 300, 200), kVideoFrame, {120, 10, 420, 210}},
      {"a position of its own", Wanted(30, 10, 300, 200), kVideoFrame, {30, 10, 330, 210}},
      {"nothing given", Wanted(0, 0, 0, 0), kVideoFrame, {120, 40, 920, 490}},
      // Each size falls back by itself, also for a board placed away from 0, 0.
      {"a place but no size", Wanted(30, 20, 0, 0), kVideoFrame, {30, 20, 830, 470}},
      {"fractions", Wanted(30.7, 20.2, 300.9, 200.5), kVideoFrame, {30, 20, 330, 220}},
      {"no tile is big", Wanted(0, 0, 300, 200), Variant(), {0, 0, 300, 200}},
      {"a tile without a width",
       Wanted(0, 0, 0, 200),
       Variant::Object({{big_video::kLeft, 5}}),
       {5, 0, 5, 200}},
      // Numbers far beyond any screen are cut, so that a place and a size still add up.
      {"a board beyond any screen",
       Wanted(2e9, 2e9, 2e9, 2e9),
       kVideoFrame,
       {1 << 24, 1 << 24, 1 << 25, 1 << 25}},
      {"a tile beyond any screen",
       Wanted(0, 0, 0, 0),
       Variant::Object({{big_video::kLeft, INT_MIN}, {big_video::kWidth, INT_MAX}}),
       {-(1 << 24), 0, 0, 0}},
  };
  for (const Case& c : cases) {
    const RECT rect = CooperationBoardRect(c.wanted, c.video_frame);
    EXPECT_EQ(rect.left, c.rect.left) << c.name;
    EXPECT_EQ(rect.top, c.rect.top) << c.name;
    EXPECT_EQ(rect.right, c.rect.right) << c.name;
    EXPECT_EQ(rect.bottom, c.rect.bottom) << c.name;
  }
}

// The tools are 600 by 60, with a margin of 64 and 8 more below them. x is (100 + 1380) / 2 - 300
// = 440. y is 820 - 64 - 8 - 60 = 688 in the first row. In the second the same sum gives 1188, so
// the monitor's bottom decides: 1080 - 8 - 60 = 1012. In the third 88 gives way to 0 - 8 - 60 =
// -68.
TEST(CooperationToolbarPosition, SitsAboveTheWindowsBottomAndStaysOnItsMonitor) {
  struct Case {
    const char* name;
    RECT window;
    RECT monitor;
    POINT at;
  };
  const Case cases[] = {
      {"inside its monitor", {100, 100, 1380, 820}, {0, 0, 1920, 1080}, {440, 688}},
      {"reaching below it", {100, 600, 1380, 1320}, {0, 0, 1920, 1080}, {440, 1012}},
      // A monitor above the primary one ends at 0, not at its height.
      {"on a monitor above", {100, -500, 1380, 220}, {0, -1080, 1920, 0}, {440, -68}},
  };
  for (const Case& c : cases) {
    const POINT at = CooperationToolbarPosition(c.window, c.monitor, {600, 60}, 64);
    EXPECT_EQ(at.x, c.at.x) << c.name;
    EXPECT_EQ(at.y, c.at.y) << c.name;
  }
}

// Counts the clicks of a button. shared_from_this works only on an object owned by a shared_ptr,
// so the test creates this one with make_shared.
struct Clicks : std::enable_shared_from_this<Clicks> {
  void Count() { ++count; }

  int count = 0;
  CHVEventListenerHelper<Clicks> events{this};
};

class CooperationTest : public testing::Test {
 protected:
  CooperationTest() {
    // The routes are registered before the first CallPage of a test. The tools are published here
    // too, so they are already known when Show brings up the toolbar.
    RegisterMainRoutes();
    toolbar_->Publish(tb::Property::kItems,
                      Variant::Array({
                          Variant::Object({{tb::kId, 16}, {tb::kTitle, "Mouse"}}),
                          Variant::Object({{tb::kId, 5}, {tb::kTitle, "Pen"}}),
                          Variant::Object({{tb::kId, 17}, {tb::kTitle, "Close"}}),
                      }));
  }
  // The board hangs in a frame of `meeting_`, so the page is closed here, before the members and
  // with them that window are destroyed.
  ~CooperationTest() override { CallPage(contract::page::kCooperation, contract::command::kClose); }

  // Hands over the frame that is to hold the board and the toolbar's distance from the window's
  // bottom. This waits for the toolbar only; the board gets its place from the rectangle that a
  // test publishes afterwards.
  void Show() {
    CallPage(contract::page::kCooperation, contract::command::kShow,
             Variant::Object(
                 {{meeting_window::kCooperationParent, meeting_.Find<IHVFrame>(L"rootView").Get()},
                  {meeting_window::kMarginBottom, 40}}));
    user_.WaitUntilShown("cooperationToolbarWnd");
  }

  test::RecordingPages pages_{{contract::page::kWhiteboardText}};
  test::RecordingAppRuntime runtime_;
  const std::shared_ptr<test::RecordingViewModel> board_ = runtime_.Model(wb::kCooperationModelId);
  const std::shared_ptr<test::RecordingViewModel> toolbar_ =
      runtime_.Model(wb::kCooperationToolbarModelId);
  // The button lies within the rectangle that the tests give the board, so the board can cover it.
  test::TestWindow meeting_{
      R"(<window name="meetingWnd" size="1000 600"><frame name="rootView" size="fill">)"
      R"(<button name="videoButton" text="Video" margin="200 100 0 0"/></frame></window>)"};
  test::Driver user_;
};

TEST_F(CooperationTest, TheBoardLiesOverTheVideoAndItsToolsAtTheWindowsBottom) {
  Show();
  board_->Publish(wb::Property::kCooperationRect, Wanted(120, 40, 800, 450));
  const hv::Ref<IHVFrame> frame = user_.Find<IHVFrame>("cooperationViewFrame");
  EXPECT_EQ(frame->GetParent(), meeting_.Find<IHVFrame>(L"rootView").Get());
  {
    // Lives to the end of this block, so that the rectangles in it are compared as pixels, without
    // DPI scaling.
    const CDPIScaleIgnoreHelper device_pixels;
    const RECT placed = frame->GetRect();
    EXPECT_EQ(placed.left, 120);
    EXPECT_EQ(placed.top, 40);
    EXPECT_EQ(placed.right, 920);
    EXPECT_EQ(placed.bottom, 490);

    const RECT window = meeting_->GetScreenRect();
    const RECT tools = user_.Find("cooperationToolbarWnd")->GetScreenRect();
    // Halving whole numbers can put the two centres one pixel apart.
    EXPECT_NEAR((tools.left + tools.right) / 2, (window.left + window.right) / 2, 1);
    // 40 is the margin that Show passed, 8 the gap that CooperationToolbarPosition adds.
    EXPECT_EQ(tools.bottom, window.bottom - 40 - 8);
  }
  const Variant handle =
      QueryPage(contract::page::kCooperation, meeting_window::kCooperationToolbarQuery);
  // HWND is a pointer to HWND__, so this reads the handle itself out of the variant.
  EXPECT_EQ(handle.AsPtr<HWND__>(), user_.Find("cooperationToolbarWnd")->GetHwnd());

  CallPage(contract::page::kCooperation, contract::command::kClose);
  user_.WaitUntilGone("cooperationToolbarWnd");
  // Only the video button is left: closing has taken the board out of the frame that it was lent.
  EXPECT_TRUE(meeting_.Find<IHVFrame>(L"rootView")->GetChildren().size() == 1);
  EXPECT_EQ(QueryPage(contract::page::kCooperation, meeting_window::kCooperationToolbarQuery)
                .AsPtr<HWND__>(),
            nullptr);
}

TEST_F(CooperationTest, ADisabledBoardLetsClicksThroughToTheVideo) {
  Show();
  board_->Publish(wb::Property::kCooperationRect, Wanted(120, 40, 800, 450));
  user_.WaitUntilShown("cooperationViewFrame");
  // Shows that the board does cover the button at first; without this the click below would prove
  // nothing.
  EXPECT_FALSE(user_.ObstacleTo("videoButton").empty());

  board_->Publish(wb::Property::kCooperationInput, false);
  const auto clicks = std::make_shared<Clicks>();
  clicks->events.AddEventHandler(meeting_.Find(L"videoButton"), hv::event::kClick, &Clicks::Count);
  user_.Click("videoButton");
  EXPECT_EQ(clicks->count, 1);

  board_->Publish(wb::Property::kCooperationInput, true);
  EXPECT_FALSE(user_.ObstacleTo("videoButton").empty());
  // Drops what was recorded before, so that the count below comes from this drag alone.
  board_->actions.Take();
  user_.Drag("whiteboardFrame", {60, 20});
  EXPECT_GT(board_->actions.Count(wb::Action::kPointer), 0);
}

// As on the annotation's board: a press on the drawing puts the pen's pop-up away.
TEST_F(CooperationTest, APressOnTheDrawingPutsThePensPopUpAway) {
  Show();
  board_->Publish(wb::Property::kCooperationRect, Wanted(120, 40, 800, 450));
  user_.WaitUntilShown("cooperationViewFrame");
  test::ExpectAPressOnTheBoardToPutThePensPopUpAway(*toolbar_, user_);
}

TEST_F(CooperationTest, TheToolsSendMouseAndCloseAndHideWithTheBoard) {
  Show();
  // Empties the record, because ElementsAre below wants exactly these two actions in this order.
  toolbar_->actions.Take();
  user_.Click("mouseButton");
  user_.Click("closeButton");
  EXPECT_THAT(
      toolbar_->actions.Take(),
      testing::ElementsAre(test::Sent(tb::Action::kItem, Variant::Object({{tb::kId, 16}})),
                           test::Sent(tb::Action::kItem, Variant::Object({{tb::kId, 17}}))));

  CallPage(contract::page::kCooperation, contract::command::kHide);
  user_.WaitUntilGone("cooperationToolbarWnd");
  user_.WaitUntilGone("cooperationViewFrame");
  // No parent and no margin this time: after a hide the page still has those from the first show.
  CallPage(contract::page::kCooperation, contract::command::kShow);
  user_.WaitUntilShown("cooperationViewFrame");
  user_.WaitUntilShown("cooperationToolbarWnd");
}

// The co-editing board drops a finger's moves of less than 0.8 pixel in both directions from its
// last point, so that a finger that creeps sends nothing until it lifts. A touch on the meeting
// window beside the board is not the board's.
TEST_F(CooperationTest, AFingersSmallMovesAreDroppedOnTheBoardOverTheVideo) {
  // Replaces the touch input for this test only; its destructor puts the former one back.
  test::FakeTouch finger;
  Show();
  board_->Publish(wb::Property::kCooperationRect, Wanted(120, 40, 800, 450));
  board_->Publish(wb::Property::kToolType, Variant::Object({{wb::kType, wb::kToolTypePen}}));
  user_.WaitUntilShown("cooperationViewFrame");
  // The board takes its size once the rebuild after the last move has run.
  RECT board = {};
  // The touches start 100 pixels inside the board, which a width of over 200 leaves room for. The
  // lambda writes `board`, so the rectangle that met the condition is the one used below.
  ASSERT_TRUE(user_.WaitUntil([&] {
    board = user_.Find("whiteboardFrame")->GetScreenRect();
    return board.right - board.left > 200;
  }));
  // The board is a frame inside the meeting window, so its touches arrive at that window's handle.
  const HWND window = meeting_->GetHwnd();
  // Touch positions are in hundredths of a pixel, so 80 below means 0.8 pixel.
  const LONG x = (board.left + 100) * 100;
  const LONG y = (board.top + 100) * 100;
  // Counts the pointer moves sent since the last call: Take empties the record each time.
  const auto moves = [&] {
    int count = 0;
    for (const test::Sent& sent : board_->actions.Take()) {
      count += sent.id == static_cast<int>(wb::Action::kPointer) &&
               sent.argument.GetStr(wb::kEventType) == wb::kMove;
    }
    return count;
  };

  EXPECT_TRUE(finger.Touch(window, TOUCHEVENTF_DOWN, x, y));
  // Called only to clear the record of the press.
  moves();
  // Half a pixel each way is dropped, yet Touch still returns true, since the board has taken the
  // touch and closed its handle.
  EXPECT_TRUE(finger.Touch(window, TOUCHEVENTF_MOVE, x + 50, y + 50));
  EXPECT_EQ(moves(), 0);
  // From +50 to +130 is exactly 80 across, which is no longer less than 0.8 pixel and is enough
  // although y stays put.
  EXPECT_TRUE(finger.Touch(window, TOUCHEVENTF_MOVE, x + 50 + 80, y + 50));
  EXPECT_EQ(moves(), 1);
  // 79 down and nothing across is just below the limit.
  EXPECT_TRUE(finger.Touch(window, TOUCHEVENTF_MOVE, x + 130, y + 50 + 79));
  EXPECT_EQ(moves(), 0);
  // Each move counts from the finger's last point, whether that was sent or not.
  for (int step = 1; step <= 3; ++step) {
    // Each step is 60, below the limit, though the three add up to 180. Were the distance taken
    // from the last point sent, the second step would already go out.
    EXPECT_TRUE(finger.Touch(window, TOUCHEVENTF_MOVE, x + 130 + 60 * step, y + 129));
  }
  EXPECT_EQ(moves(), 0);
  EXPECT_TRUE(finger.Touch(window, TOUCHEVENTF_UP, x + 310, y + 129));
  EXPECT_EQ(board_->actions.Last(wb::Action::kPointer).GetStr(wb::kEventType), wb::kLeftUp);
  board_->actions.Take();

  // 50 pixels to the left of the board: nothing closes the handle, so Touch returns false.
  EXPECT_FALSE(finger.Touch(window, TOUCHEVENTF_DOWN, (board.left - 50) * 100, y));
  EXPECT_EQ(board_->actions.Count(wb::Action::kPointer), 0);
}

}  // namespace
