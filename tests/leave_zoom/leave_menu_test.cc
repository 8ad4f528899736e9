/*
 * Checks the leave menu at three levels: the calculation of its place, the menu opened through its
 * page for a plain owner, and the menu opened for the meeting's toolbar. The page is called with
 * an anchor, a flag for ending and the owner's frame; the menu then tells the owner that it was
 * shown, what was chosen and that it closed. The plain owner collects these events, while the
 * toolbar turns the choices into actions for its model.
 */
#include "contract/leave_menu.h"

#include <gmock/gmock.h>

#include <vector>

#include "hv/drawing.h"
#include "support/gui/test_window.h"
#include "toolbar/toolbar_test.h"
#include "ui/inmeeting/menu/leave_menu/leave_menu_view.h"

namespace {

namespace command = contract::command;
namespace leave_menu = contract::leave_menu;
using framework::Variant;
using test::Sent;
using testing::ElementsAre;

// The bottom rests on the anchor, and the middle lies 37 scaled pixels to its right. In the first
// case 37 x 1.5 is cut to 55, so x is 500 + 55 - 80 = 475 and y is 800 - 90 = 710.
TEST(LeaveMenuOrigin, RestsOnTheAnchorAndCentresOverTheButton) {
  struct Case {
    POINT anchor;
    SIZE window;
    float scale;
    POINT origin;
    // Left empty, it sets no limits, which is why the third case may go below zero.
    RECT area = {};
  };
  const Case cases[] = {
      {{500, 800}, {160, 90}, 1.5f, {475, 710}},
      {{500, 800}, {161, 90}, 1.0f, {457, 710}},  // The odd pixel goes left.
      {{0, 0}, {200, 100}, 1.25f, {-54, -100}},   // 37 x 1.25 is cut to 46.
      // Kept within the video's part of the window, as a panel is docked beside it.
      {{1000, 700}, {208, 90}, 1.0f, {892, 610}, {0, 0, 1100, 720}},
      {{20, 700}, {208, 90}, 1.0f, {0, 610}, {0, 0, 1100, 720}},
      {{100, 700}, {208, 90}, 1.0f, {0, 610}, {0, 0, 150, 720}},  // Too narrow: from its left.
      {{500, 700}, {208, 90}, 1.0f, {433, 610}, {0, 0, 1100, 720}},
      {{1200, 700}, {208, 90}, 1.0f, {1133, 610}, {0, 0, 1100, 720}},  // Not the button's area.
  };
  for (const Case& one : cases) {
    // With an area, x is held between its edges: in the fourth case 1000 + 37 - 104 = 933 would
    // pass the last place that fits, 1100 - 208 = 892.
    const POINT origin = LeaveMenuOrigin(one.anchor, one.window, one.scale, one.area);
    EXPECT_EQ(origin.x, one.origin.x) << one.window.cx << " at " << one.scale;
    EXPECT_EQ(origin.y, one.origin.y) << one.window.cx << " at " << one.scale;
  }
}

// The menu through its page, on behalf of a view that hears what it tells.
class LeaveMenuTest : public testing::Test {
 protected:
  class Owner : public AppView {
   public:
    std::vector<leave_menu::Event> events;

   private:
    // The host's frame serves as the owner's root, so the owner brings no content of its own.
    hv::Ref<IHVFrame> BuildFrame(IHVFrame* host, const Variant&) override { return host; }
    // Claims the menu's events alone and reports others as not handled.
    bool OnViewEvent(AppBaseView*, ViewEvent event, const Variant&, Variant*) override {
      const auto from_menu = event.As<leave_menu::Event>();
      if (from_menu) events.push_back(*from_menu);
      return from_menu.has_value();
    }
  };

  // The routes must exist before a page is called, and the owner needs its root frame before that
  // frame can be passed on.
  LeaveMenuTest() {
    RegisterMainRoutes();
    owner_->Init({}, owner_window_.get());
  }
  // Disposed here, while the window it was set up in still exists; the members go only after this
  // body.
  ~LeaveMenuTest() override { owner_->Dispose(); }

  // The frame tells the menu whose view is to hear its events. The same parameters go with every
  // command, so a test can also send an anchor that should have no effect.
  void Call(const char* command, POINT anchor = {600, 500}, bool can_end = true) {
    CallPage(contract::page::kLeaveMenu, command,
             Variant::Object({{leave_menu::kPointX, anchor.x},
                              {leave_menu::kPointY, anchor.y},
                              {leave_menu::kCanEnd, can_end},
                              {contract::param::kFrame, owner_->root_frame().Get()}}));
  }

  RECT MenuRect() {
    // Held while the rectangle is read, so that it comes in the device pixels in which the anchor
    // is given.
    const CDPIScaleIgnoreHelper device_pixels;
    return user_.Find("leaveMenuWnd")->GetScreenRect();
  }

  static hv::Color BackgroundOf(IHVFrame* frame) {
    // Holds only for frames whose background is a plain colour.
    return ATL::QueryAs<IHVColorDrawing>(frame->GetBackground())->GetColor();
  }

  test::RecordingAppRuntime runtime_;
  test::RecordingPages pages_;
  test::TestWindow owner_window_{std::string_view(R"(<window name="OwnerWnd" size="300 200"/>)")};
  std::shared_ptr<Owner> owner_ = std::make_shared<Owner>();
  test::Driver user_;
};

TEST_F(LeaveMenuTest, OpensOverItsAnchorAndStaysThereWhileOpen) {
  Call(command::kShow, {600, 500});
  const RECT rect = MenuRect();
  const float scale = Util::HV::DPI::GetDPIScale();
  // Uses the menu's real size, so the expected place follows the layout and the screen's scale.
  const POINT origin = LeaveMenuOrigin({600, 500}, hv::SizeOf(rect), scale);
  EXPECT_EQ(rect.left, origin.x);
  EXPECT_EQ(rect.bottom, 500);
  EXPECT_THAT(owner_->events, ElementsAre(leave_menu::Event::kShown));

  // The new anchor is ignored, as the menu is already open.
  Call(command::kBringToTop, {100, 100});
  EXPECT_EQ(MenuRect().left, rect.left);
  EXPECT_EQ(MenuRect().top, rect.top);
}

TEST_F(LeaveMenuTest, EachEntryTellsItsChoiceAndCloses) {
  Call(command::kShow);
  user_.Click("LeaveFrame");
  user_.WaitUntilGone("leaveMenuWnd");
  // The choice is told before the closing, so an owner knows it by the time the menu is gone.
  EXPECT_THAT(owner_->events, ElementsAre(leave_menu::Event::kShown, leave_menu::Event::kLeave,
                                          leave_menu::Event::kClosed));

  // The owner lives through both rounds, so the events of the first have to be cleared.
  owner_->events.clear();
  // A menu that was closed takes the new anchor, unlike one that is still open.
  Call(command::kShow, {700, 600});
  EXPECT_EQ(MenuRect().bottom, 600);
  user_.Click("DisposeFrame");
  user_.WaitUntilGone("leaveMenuWnd");
  EXPECT_THAT(owner_->events, ElementsAre(leave_menu::Event::kShown, leave_menu::Event::kEndForAll,
                                          leave_menu::Event::kClosed));
}

TEST_F(LeaveMenuTest, AClickElsewhereOrEscapeClosesItWithoutAChoice) {
  Call(command::kShow);
  user_.Click("OwnerWnd");
  user_.WaitUntilGone("leaveMenuWnd");
  EXPECT_THAT(owner_->events, ElementsAre(leave_menu::Event::kShown, leave_menu::Event::kClosed));

  owner_->events.clear();
  Call(command::kShow);
  user_.Press(VK_ESCAPE);
  user_.WaitUntilGone("leaveMenuWnd");
  EXPECT_THAT(owner_->events, ElementsAre(leave_menu::Event::kShown, leave_menu::Event::kClosed));
}

// The keyboard alone: the arrows go round the entries that are offered, Enter or Space chooses.
TEST_F(LeaveMenuTest, TheKeyboardGoesRoundTheEntriesAndChooses) {
  struct Case {
    bool can_end;
    // Pressed from a fresh menu with no entry chosen: Down starts at the first entry and Up at the
    // last, and a third Down comes round to the first. With one entry offered, the second Down
    // returns to it.
    std::vector<UINT> keys;
    const char* focused;  // After the keys.
    UINT choose;
    leave_menu::Event chosen;
  };
  const Case cases[] = {
      {true, {VK_DOWN}, "LeaveFrame", VK_RETURN, leave_menu::Event::kLeave},
      {true, {VK_DOWN, VK_DOWN}, "DisposeFrame", VK_SPACE, leave_menu::Event::kEndForAll},
      {true, {VK_UP}, "DisposeFrame", VK_RETURN, leave_menu::Event::kEndForAll},
      {true, {VK_DOWN, VK_DOWN, VK_DOWN}, "LeaveFrame", VK_SPACE, leave_menu::Event::kLeave},
      {true, {VK_TAB}, "LeaveFrame", VK_RETURN, leave_menu::Event::kLeave},
      {false, {VK_DOWN, VK_DOWN}, "LeaveFrame", VK_RETURN, leave_menu::Event::kLeave},
  };
  for (const Case& one : cases) {
    SCOPED_TRACE(testing::Message() << one.keys.size() << " keys to " << one.focused);
    owner_->events.clear();
    Call(command::kShow, {600, 500}, one.can_end);
    for (const UINT key : one.keys) user_.Press(key);
    EXPECT_TRUE(user_.Find(one.focused)->HasFocus());
    user_.Press(one.choose);
    // The menu must be gone before the next case, or its show command would meet an open menu.
    user_.WaitUntilGone("leaveMenuWnd");
    EXPECT_THAT(owner_->events,
                ElementsAre(leave_menu::Event::kShown, one.chosen, leave_menu::Event::kClosed));
  }
}

TEST_F(LeaveMenuTest, CloseClosesAnOpenMenuAndOpensNone) {
  Call(command::kClose);
  // Lets pending work finish first, so that a menu opened late would be noticed.
  user_.RunUntilIdle();
  EXPECT_FALSE(user_.IsShown("leaveMenuWnd"));
  EXPECT_TRUE(owner_->events.empty());

  Call(command::kShow);
  Call(command::kClose);
  user_.WaitUntilGone("leaveMenuWnd");
  // Closing by command tells the owner the same as closing by the user without a choice.
  EXPECT_THAT(owner_->events, ElementsAre(leave_menu::Event::kShown, leave_menu::Event::kClosed));
}

TEST_F(LeaveMenuTest, OnlyLeavingIsOfferedToWhoCannotEnd) {
  Call(command::kShow, {600, 500}, /*can_end=*/false);
  user_.WaitUntilShown("LeaveFrame");
  EXPECT_FALSE(user_.IsShown("DisposeFrame"));
  // The place is worked out from the menu's height with one entry, so the bottom still rests on
  // the anchor.
  EXPECT_EQ(MenuRect().bottom, 500);
}

TEST_F(LeaveMenuTest, TheEntryUnderThePointerLightsUp) {
  Call(command::kShow);
  const auto leave = user_.Find("LeaveFrame");
  const auto leave_text = user_.Find<IHVStatic>("LeaveStatic");
  const auto end_text = user_.Find<IHVStatic>("DisposeStatic");
  user_.Hover("LeaveFrame");
  // Background and text change together under the pointer.
  EXPECT_EQ(BackgroundOf(leave), 0xFFF8F8F8u);
  EXPECT_EQ(leave_text->GetTextColor(), 0xFF0006FFu);

  user_.Hover("DisposeFrame");
  // Moving to the other entry must put both colours of the first one back, so that a single entry
  // is lit at a time.
  EXPECT_EQ(BackgroundOf(leave), 0xFFFFFFFFu);
  EXPECT_EQ(leave_text->GetTextColor(), 0xFF323650u);
  EXPECT_EQ(BackgroundOf(user_.Find("DisposeFrame")), 0xFFF8F8F8u);
  EXPECT_EQ(end_text->GetTextColor(), 0xFFFF5F43u);
}

// The toolbar is the menu's owner in a meeting: its model opens the menu on its behalf.
class LeaveMenuOfToolbarTest : public ToolbarTest {
 protected:
  // The model here only records, so the test makes the page call itself, with the toolbar's frame
  // added to a copy of the point. The flag for ending is left out, and the entry for ending is
  // offered all the same.
  void OpenMenuAsTheModelWould(const Variant& point) {
    Variant params = point;
    params.Set(contract::param::kFrame, toolbar_frame_.Get());
    CallPage(contract::page::kLeaveMenu, contract::command::kShow, params);
    user_.WaitUntilShown("leaveMenuWnd");
  }

  // The toolbar's root frame, which steps aside while the user shares.
  const hv::Ref<IHVFrame> toolbar_frame_ = user_.Find("toolbarBottom");
};

TEST_F(LeaveMenuOfToolbarTest, TheButtonGivesItsCornerAndTheChoicesBecomeActions) {
  user_.Click("leaveButton");
  const RECT button = user_.Find("leaveButton")->GetScreenRect();
  // The button's top left corner on the screen, which the menu later takes as its anchor.
  const Variant point =
      Variant::Object({{leave_menu::kPointX, button.left}, {leave_menu::kPointY, button.top}});
  EXPECT_THAT(TakeActions(), ElementsAre(Sent(Action::kLeave, point)));

  OpenMenuAsTheModelWould(point);
  user_.Click("LeaveFrame");
  // Taking the actions above emptied the record, so the choice must be the only one here, and it
  // carries no parameters.
  EXPECT_THAT(TakeActions(), ElementsAre(Sent(Action::kLeaveAtOnce, Variant::Object())));

  OpenMenuAsTheModelWould(point);
  user_.Click("DisposeFrame");
  EXPECT_THAT(TakeActions(), ElementsAre(Sent(Action::kEndMeeting, Variant::Object())));
}

// The toolbar tells the window of the menu in the window's own terms, and the window brings the
// full bar back for it while the user shares.
TEST_F(LeaveMenuOfToolbarTest, BringsTheFullShareBarBack) {
  StartSharing();
  // Hides the full bar so that the small one takes its place, the state from which the menu has to
  // bring the bar back.
  model()->Publish(contract::meeting_window::Property::kToolbarsHidden, true);
  user_.WaitUntilShown("toolbarSmallTop");
  OpenMenuAsTheModelWould(
      Variant::Object({{leave_menu::kPointX, 400}, {leave_menu::kPointY, 400}}));
  // The property still says hidden, so it is the opening of the menu that removes the small bar.
  user_.WaitUntilGone("toolbarSmallTop");
}

TEST_F(LeaveMenuOfToolbarTest, GoesWithTheMeetingWindow) {
  OpenMenuAsTheModelWould(
      Variant::Object({{leave_menu::kPointX, 400}, {leave_menu::kPointY, 400}}));
  // Closes the meeting window with the menu open; the menu must not outlive it.
  Close();
  user_.WaitUntilGone("leaveMenuWnd");
}

}  // namespace
