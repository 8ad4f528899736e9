/*
 * Drives the annotation page from both ends: page commands open, hide and close it, while
 * recording models stand behind its overlay and its toolbar. A test publishes a property and looks
 * at the real window's rectangle, styles or owner, or works the pointer and looks at the actions
 * that reached a model. The overlay has to be shown before its window can be found or placed, and
 * the toolbar comes by a command of its own. Taking a model's actions also empties its record, so
 * tests do that first when they expect an exact list.
 */
#include <gmock/gmock.h>

#include <optional>

#include "basalt/timer.h"
#include "contract/pages.h"
#include "contract/toolbar.h"
#include "hv/button.h"
#include "hv/dpi.h"
#include "hv/window.h"
#include "pages/controller_manager.h"
#include "support/gui/driver.h"
#include "support/gui/test_window.h"
#include "support/pages/recording_pages.h"
#include "support/runtime/recording_runtime.h"
#include "ui/controller/route_tables.h"
#include "ui/inmeeting/view/whiteboard/annotation_toolbar_view.h"
#include "whiteboard/toolbar_items.h"
#include "whiteboard/whiteboard_steps.h"

namespace {

namespace wb = contract::whiteboard;
namespace tb = contract::whiteboard::toolbar;
using framework::Variant;
using tb::Item;

// A window handle travels in a Variant as a plain number. The same conversion serves what is sent
// and what is expected, so the two compare equal.
uint64_t ToNumber(HWND window) { return reinterpret_cast<uintptr_t>(window); }

// The toolbar is centred and keeps 8 pixels from the bottom: on a 1920 by 1080 screen a bar of 600
// by 60 goes to x = (1920 - 600) / 2 = 660 and y = 1080 - 60 - 8 = 1012. With a task bar whose top
// is at 1040, y is 1040 - 60 - 8 = 972.
TEST(AnnotationToolbarPosition, StaysClearOfATaskBarAtTheBottomOnly) {
  struct Case {
    const char* name;
    // Empty when there is no task bar at all, which gives the same place as one at the top or the
    // sides.
    std::optional<RECT> taskbar;
    POINT at;
  };
  const Case cases[] = {
      {"at the bottom", RECT{0, 1040, 1920, 1080}, {660, 972}},
      {"at the top", RECT{0, 0, 1920, 40}, {660, 1012}},
      {"on the left", RECT{0, 0, 48, 1080}, {660, 1012}},
      {"on the right", RECT{1872, 0, 1920, 1080}, {660, 1012}},
      {"none", std::nullopt, {660, 1012}},
  };
  for (const Case& c : cases) {
    const POINT at = AnnotationToolbarPosition({0, 0, 1920, 1080}, c.taskbar, {600, 60});
    EXPECT_EQ(at.x, c.at.x) << c.name;
    EXPECT_EQ(at.y, c.at.y) << c.name;
  }
}

class AnnotationTest : public testing::Test {
 protected:
  // The tools are published before any test shows the toolbar, so its buttons are there to click
  // as soon as it opens.
  AnnotationTest() {
    RegisterMainRoutes();
    toolbar_->Publish(
        tb::Property::kItems,
        test::ToolbarItems({Item::kMouse, Item::kBrush, Item::kLaser, Item::kSave, Item::kClose}));
  }
  // Closes the page in the body, while the models and the share's bar still exist, since members
  // are destroyed only afterwards. It also runs after tests that closed the page themselves or
  // never got a window, so a close with nothing open has to be harmless.
  ~AnnotationTest() override { CallPage(contract::page::kAnnotation, contract::command::kClose); }

  // Over a whole screen, below the share's bar.
  void ShowOverScreen() {
    CallPage(contract::page::kAnnotation, contract::command::kShow,
             Variant::Object({{wb::kOverlayType, static_cast<int>(wb::OverlayType::kStandsAlone)},
                              {wb::kToolbarWindow, ToNumber(share_bar_->GetHwnd())}}));
    // Showing the overlay does not bring the toolbar; this second command does, and the wait lets
    // a test click it at once.
    CallPage(contract::page::kAnnotation, contract::toolbar::kShowToolbar);
    user_.WaitUntilShown("annotationToolbarWnd");
  }

  // Moves the overlay as its model would. The edges are sent, not a size: {100, 80, 740, 560}
  // makes an overlay of 640 by 480.
  void PlaceOverlay(const RECT& rect) {
    overlay_->Publish(wb::Property::kOverlayRect, Variant::Object({{wb::kLeft, rect.left},
                                                                   {wb::kTop, rect.top},
                                                                   {wb::kRight, rect.right},
                                                                   {wb::kBottom, rect.bottom}}));
  }

  // Looks the window up afresh by class and title among the top-level windows, and gives null when
  // there is none. It finds one window only, so a test closes one overlay before it shows the
  // next.
  HWND OverlayWindow() const {
    return FindWindowExW(nullptr, nullptr, hv::kWindowClassName, L"annotation_wnd");
  }

  test::RecordingPages pages_{{contract::page::kWhiteboardText}};
  // Declared ahead of the two models, whose initialisers ask it for them.
  test::RecordingAppRuntime runtime_;
  const std::shared_ptr<test::RecordingViewModel> overlay_ = runtime_.Model(wb::kAnnotationModelId);
  const std::shared_ptr<test::RecordingViewModel> toolbar_ =
      runtime_.Model(wb::kAnnotationToolbarModelId);
  // Topmost, as the share's bar is.
  test::TestWindow share_bar_{R"(<popup name="shareBar" size="300 40" topmost="true"/>)"};
  test::Driver user_;
};

TEST_F(AnnotationTest, TheOverlayLiesOverTheSharedAreaAndAnnouncesItsWindow) {
  ShowOverScreen();
  const HWND overlay = OverlayWindow();
  ASSERT_NE(overlay, nullptr);
  // The window's number is announced under one key when it appears and under another when it goes,
  // so the model can keep its list of windows in step.
  EXPECT_EQ(overlay_->actions.Last(wb::Action::kOverlayWindow),
            Variant::Object({{wb::kAddWindowId, ToNumber(overlay)}}));
  EXPECT_TRUE(GetWindowLongW(overlay, GWL_EXSTYLE) & WS_EX_TOPMOST);

  PlaceOverlay({100, 80, 740, 560});
  RECT placed{};
  GetWindowRect(overlay, &placed);
  EXPECT_EQ(placed.left, 100);
  EXPECT_EQ(placed.top, 80);
  EXPECT_EQ(placed.right, 740);
  EXPECT_EQ(placed.bottom, 560);
  EXPECT_TRUE(IsWindowVisible(overlay));
  // Shown, it took no activation from the share's bar.
  EXPECT_NE(GetForegroundWindow(), overlay);

  // From here the saved handle is needed: the window is gone, and looking it up again could not
  // give the number that the removal must carry.
  CallPage(contract::page::kAnnotation, contract::command::kClose);
  EXPECT_EQ(overlay_->actions.Last(wb::Action::kOverlayWindow),
            Variant::Object({{wb::kRemoveWindowId, ToNumber(overlay)}}));
  user_.WaitUntilGone("annotationToolbarWnd");
  EXPECT_FALSE(IsWindow(overlay));
}

TEST_F(AnnotationTest, ThePointerPassesThroughWhileTheBoardIsDisabled) {
  ShowOverScreen();
  PlaceOverlay({100, 80, 740, 560});
  const HWND overlay = OverlayWindow();
  // The extended style is read straight after each publish, with no wait, so the overlay has to
  // apply the change within the call.
  overlay_->Publish(wb::Property::kOverlayInput, false);
  EXPECT_TRUE(GetWindowLongW(overlay, GWL_EXSTYLE) & WS_EX_TRANSPARENT);
  overlay_->Publish(wb::Property::kOverlayInput, true);
  EXPECT_FALSE(GetWindowLongW(overlay, GWL_EXSTYLE) & WS_EX_TRANSPARENT);

  // Drawing goes to the model, which the clear paper does not stop.
  overlay_->actions.Take();
  user_.Drag("whiteboardFrame", {40, 10});
  EXPECT_GT(overlay_->actions.Count(wb::Action::kPointer), 0);
}

TEST_F(AnnotationTest, TheLaserDotFollowsAPenOrAFinger) {
  test::FakeTouch finger;
  ShowOverScreen();
  PlaceOverlay({100, 80, 740, 560});
  // The board lends its model the pixels once it has settled at its size.
  EXPECT_TRUE(
      user_.WaitUntil([&] { return overlay_->actions.Count(wb::Action::kBitmapCreated) > 0; }));
  test::ExpectTheLaserDotToFollowAPenOrAFinger(*overlay_, finger, user_);
}

// A press on the drawing puts the open pop-up of the pen away, as the user starts to draw.
TEST_F(AnnotationTest, APressOnTheDrawingPutsThePensPopUpAway) {
  ShowOverScreen();
  PlaceOverlay({100, 80, 740, 560});
  test::ExpectAPressOnTheBoardToPutThePensPopUpAway(*toolbar_, user_);
}

TEST_F(AnnotationTest, AnOverlayOverAWindowBringsTheMinimisedWindowBack) {
  test::TestWindow shared(R"(<window name="sharedWnd" size="400 300"/>)", SW_SHOWMINIMIZED);
  // Without this the wait below would pass even if showing the overlay restored nothing.
  ASSERT_TRUE(IsIconic(shared->GetHwnd()));
  CallPage(contract::page::kAnnotation, contract::command::kShow,
           Variant::Object({{wb::kOverlayType, static_cast<int>(wb::OverlayType::kFollowsWindow)},
                            {wb::kSharedWindow, ToNumber(shared->GetHwnd())}}));
  EXPECT_TRUE(user_.WaitUntil([&] { return !IsIconic(shared->GetHwnd()); }));
  const HWND overlay = OverlayWindow();
  ASSERT_NE(overlay, nullptr);
  // An owned window stays above its owner, so this overlay needs no topmost style, and other
  // windows can still cover the pair.
  EXPECT_EQ(GetWindow(overlay, GW_OWNER), shared->GetHwnd());
  EXPECT_FALSE(GetWindowLongW(overlay, GWL_EXSTYLE) & WS_EX_TOPMOST);
}

// The display changes: an overlay over a whole screen covers the screen as it now is, and one
// over a shared window stays where the window has it.
TEST_F(AnnotationTest, ADisplayChangeResizesOnlyTheOverlayOfAWholeScreen) {
  const auto overlay_rect = [&] {
    RECT rect{};
    GetWindowRect(OverlayWindow(), &rect);
    return rect;
  };
  const auto change_display = [&] {
    // The message carries the colour depth and then the new width and height packed into one
    // value; the overlay of a whole screen takes its size from these.
    SendMessageW(OverlayWindow(), WM_DISPLAYCHANGE, 32, MAKELPARAM(1280, 720));
    user_.RunUntilIdle();
  };
  ShowOverScreen();
  // Starts smaller than the screen and away from its corner, so that covering the whole of it
  // shows as a change.
  PlaceOverlay({100, 80, 740, 560});
  change_display();
  EXPECT_EQ(overlay_rect(), (RECT{0, 0, 1280, 720}));
  CallPage(contract::page::kAnnotation, contract::command::kClose);

  test::TestWindow shared(R"(<window name="sharedWnd" size="640 480"/>)");
  CallPage(contract::page::kAnnotation, contract::command::kShow,
           Variant::Object({{wb::kOverlayType, static_cast<int>(wb::OverlayType::kFollowsWindow)},
                            {wb::kSharedWindow, ToNumber(shared->GetHwnd())}}));
  ASSERT_NE(OverlayWindow(), nullptr);
  // Compared with itself rather than with fixed numbers, as the place of the shared window is not
  // set here.
  const RECT over_window = overlay_rect();
  change_display();
  EXPECT_EQ(overlay_rect(), over_window);
}

// While the shared window is minimised the board keeps its picture at its size; once it is back,
// the next size is the picture's again.
TEST_F(AnnotationTest, TheBoardKeepsItsPictureWhileTheSharedWindowIsMinimised) {
  const basalt::ManualClock clock;
  ShowOverScreen();
  // Places the overlay, lets half a second pass on the manual clock and gives the width of the
  // last picture made, or 0 if there was none. Taking the actions empties the record, so a call
  // never sees an earlier call's picture: the 0 while minimised is not hidden by the 640 before
  // it.
  const auto resized_to = [&](const RECT& rect) {
    PlaceOverlay(rect);
    user_.Advance(500);
    int width = 0;  // Of the last picture made.
    for (const test::Sent& sent : overlay_->actions.Take()) {
      if (sent.id == static_cast<int>(wb::Action::kBitmapCreated) ||
          sent.id == static_cast<int>(wb::Action::kBitmapResized)) {
        width = sent.argument.GetInt32(wb::kWidth);
      }
    }
    return width;
  };
  EXPECT_EQ(resized_to({0, 0, 640, 480}), 640);
  overlay_->Publish(wb::Property::kOverlayIconic, Variant::Object({{wb::kIsIconic, true}}));
  EXPECT_EQ(resized_to({0, 0, 500, 400}), 0) << "minimised";
  overlay_->Publish(wb::Property::kOverlayIconic, Variant::Object({{wb::kIsIconic, false}}));
  EXPECT_EQ(resized_to({0, 0, 700, 500}), 700) << "back";
}

TEST_F(AnnotationTest, AnUnknownTypeHasNoWindowAndEndsAnnotating) {
  // 7 stands for no known overlay type. The page reports the missing overlay once instead of
  // leaving the model to wait for a window.
  CallPage(contract::page::kAnnotation, contract::command::kShow,
           Variant::Object({{wb::kOverlayType, 7}}));
  EXPECT_EQ(overlay_->actions.Count(wb::Action::kOverlayMissing), 1);
  EXPECT_EQ(OverlayWindow(), nullptr);
}

TEST_F(AnnotationTest, TheToolbarSendsEachClickOnce) {
  ShowOverScreen();
  // Clears what opening the toolbar sent, since the list below must match in number and order:
  // four clicks make five actions, the save adding the mouse tool after its own.
  toolbar_->actions.Take();
  user_.Click("mouseButton");
  user_.Click("laserButton");
  user_.Click("closeButton");
  // Saving leaves the pen, so that the dialog and the screen beneath can be used.
  user_.Click("saveButton");
  EXPECT_THAT(toolbar_->actions.Take(),
              testing::ElementsAre(test::Sent(tb::Action::kItem, test::ItemClicked(Item::kMouse)),
                                   test::Sent(tb::Action::kItem, test::ItemClicked(Item::kLaser)),
                                   test::Sent(tb::Action::kItem, test::ItemClicked(Item::kClose)),
                                   test::Sent(tb::Action::kItem, test::ItemClicked(Item::kSave)),
                                   test::Sent(tb::Action::kItem, test::ItemClicked(Item::kMouse))));
}

TEST_F(AnnotationTest, ARightClickOnTheDrawingTakesUpTheMouse) {
  ShowOverScreen();
  PlaceOverlay({100, 80, 740, 560});
  toolbar_->actions.Take();
  // The click lands on the overlay, yet the choice goes to the toolbar's model, just as a click on
  // the mouse button would.
  user_.RightClick("whiteboardFrame");
  EXPECT_THAT(toolbar_->actions.Take(),
              testing::ElementsAre(test::Sent(tb::Action::kItem, test::ItemClicked(Item::kMouse))));
}

TEST_F(AnnotationTest, TheToolbarStartsAboveTheScreensBottomAndKeepsItsPlace) {
  ShowOverScreen();
  const hv::Ref<IHVWin> bar = user_.Find<IHVWin>("annotationToolbarWnd");
  // Kept to the end of the test, so that the bar's rectangle is compared with the desktop's in the
  // same pixels.
  const CDPIScaleIgnoreHelper device_pixels;
  RECT screen{};
  GetWindowRect(GetDesktopWindow(), &screen);
  const RECT placed = bar->GetRect();
  EXPECT_EQ(placed.bottom, screen.bottom - 8);  // Wine's desktop has no task bar.
  // One pixel is allowed because halving an odd sum rounds down.
  EXPECT_NEAR((placed.left + placed.right) / 2, (screen.left + screen.right) / 2, 1);

  // Moved by hand first: a toolbar that centred itself again when its tools changed would lose the
  // left edge of 40.
  bar->SetPosition({40, 40});
  toolbar_->Publish(tb::Property::kItems, test::ToolbarItems({Item::kEraser, Item::kClose}));
  user_.WaitUntilShown("eraserButton");
  const LONG width = placed.right - placed.left;
  // The new width may come later than the new button, so it is waited for before the left edge is
  // checked.
  EXPECT_TRUE(user_.WaitUntil([&] { return bar->GetRect().right - bar->GetRect().left > width; }));
  EXPECT_EQ(bar->GetRect().left, 40);
}

TEST_F(AnnotationTest, HideTakesOnlyTheToolbarAway) {
  ShowOverScreen();
  CallPage(contract::page::kAnnotation, contract::command::kHide);
  user_.WaitUntilGone("annotationToolbarWnd");
  EXPECT_TRUE(IsWindowVisible(OverlayWindow()));
  // The overlay was never closed, so the toolbar returns without a second show command.
  CallPage(contract::page::kAnnotation, contract::toolbar::kShowToolbar);
  user_.WaitUntilShown("annotationToolbarWnd");
}

}  // namespace
