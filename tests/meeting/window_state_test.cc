/*
 * Puts a meeting window through maximising, full screen, layouts, sharing and its second window,
 * and checks both sides of each change. A test acts as the user through user_ or as the program by
 * publishing properties to the recording model; the window's answer is then read from the screen
 * and from the actions which that model has recorded. The fixture opens the window before each
 * test. Moves and size changes are mostly waited for, because the window system may carry them out
 * after the call that asked for them has returned.
 */
#include "basalt/handles.h"
#include "contract/bullet_chat.h"
#include "contract/channels.h"
#include "contract/dock.h"
#include "contract/floating.h"
#include "contract/status_bar.h"
#include "contract/video_grid.h"
#include "meeting_window_test.h"
#include "support/gui/test_window.h"
#include "ui/inmeeting/in_meeting_events.h"
#include "uikit/helper/monitors.h"
#include "uikit/view/app_base_view.h"
#include "uikit/view/topmost_windows.h"

namespace {

namespace main_window = contract::in_meeting;
namespace page = contract::page;
namespace secondary = contract::secondary_window;
using namespace contract::meeting_window;
using Command = test::RecordingPages::Command;
using testing::Contains;
using testing::ElementsAre;
using testing::HasSubstr;

// Opens the mutex and never creates it, so asking cannot itself bring the name into being. "Held"
// here means that the named object exists, not that a thread owns it. The handle is a temporary:
// one kept open would keep the mutex alive and spoil a later check that it is gone.
bool IsSharingMutexHeld() {
  return static_cast<bool>(basalt::UniqueHandle(
      OpenMutexW(SYNCHRONIZE, FALSE, L"Global\\com.brovik.zrmeeting.NotifyMeetingEntered")));
}

class WindowStateTest : public MeetingWindowTest {
 protected:
  void SetUp() override { Open(); }

  // As a child of the window does.
  void SendEvent(in_meeting_event::Window event, const Variant& argument = {}) {
    // The model's context carries the view as a 64-bit identity, which is looked up anew for each
    // event. The cast is unchecked, so the context must name an AppBaseView.
    auto* view = static_cast<AppBaseView*>(
        framework::ViewIdentity::FromContext(model()->context().GetInt64(contract::kViewContext)));
    view->SendViewEventTo(view, event, argument);
    // Lets the work that the event has queued finish, so tests may check the outcome right after
    // SendEvent, as with the hidden titleView in full screen.
    user_.RunUntilIdle();
  }

  void WaitUntilMaximized(bool maximized) {
    // IsZoomed returns a BOOL, which may be any non-zero number; it becomes a bool before the
    // comparison so that only its truth counts.
    user_.WaitUntil([&] { return static_cast<bool>(IsZoomed(window_->GetHwnd())) == maximized; });
  }

  // Takes screen coordinates and waits until all four edges match, so a window caught halfway
  // through a move does not pass.
  void WaitForRect(const RECT& expected) {
    user_.WaitUntil([&] {
      const RECT rect = window_->GetScreenRect();
      return EqualRect(&rect, &expected) != FALSE;
    });
  }
};

TEST_F(WindowStateTest, MaximisesByButtonAndCaptionAndRestoresByEscape) {
  // Taken before the first click, since restoring must bring back this very rectangle and not just
  // any unmaximised size.
  const RECT normal = window_->GetScreenRect();
  user_.Click("maximizebutton");
  WaitUntilMaximized(true);
  user_.Press(VK_ESCAPE);
  WaitForRect(normal);
  EXPECT_EQ(model()->actions.Count(Action::kMaximize), 1);
  EXPECT_EQ(model()->actions.Count(Action::kRestore), 1);

  user_.DoubleClick("titleView");
  WaitUntilMaximized(true);
}

TEST_F(WindowStateTest, AWindowThatTheSystemMaximisedCanBeRestored) {
  // Goes round the window's own button, so the window has to learn of its state from the system.
  // The button must then restore and not maximise once more.
  ShowWindow(window_->GetHwnd(), SW_MAXIMIZE);
  WaitUntilMaximized(true);
  user_.Click("maximizebutton");
  WaitUntilMaximized(false);
}

TEST_F(WindowStateTest, TheModelCanForbidMaximising) {
  model()->Publish(main_window::Property::kMaximizeAllowed, false);
  user_.DoubleClick("titleView");
  EXPECT_FALSE(user_.Find("maximizebutton")->IsEnabled());
  EXPECT_FALSE(IsZoomed(window_->GetHwnd()));
  // The log line shows that the double click arrived and was refused; an unmaximised window alone
  // would also result from a click that went astray.
  EXPECT_THAT(runtime_.TakeLog(), Contains(HasSubstr("not allow maiximize")));
  // The bullets over the video hear it too.
  EXPECT_EQ(runtime_.Models(contract::bullet_chat::kModelId)
                .front()
                ->actions.Last(contract::bullet_chat::Action::kMaxButtonShown),
            false);
}

TEST_F(WindowStateTest, FullScreenCoversTheMonitorAndReturnsToTheStateBefore) {
  // rcMonitor is the whole monitor, task bar included, whereas a maximised window normally leaves
  // the work area's edge free.
  const RECT monitor = hv::helper::GetMonitorInfoOfWindow(window_->GetHwnd()).rcMonitor;
  const RECT normal = window_->GetScreenRect();
  SendEvent(in_meeting_event::Window::kToggleFullScreen);
  WaitForRect(monitor);
  EXPECT_FALSE(user_.IsShown("titleView"));

  user_.Press(VK_ESCAPE);
  WaitForRect(normal);
  EXPECT_TRUE(user_.IsShown("titleView"));
  EXPECT_EQ(model()->actions.Count(Action::kFullScreenEntered), 1);
  EXPECT_EQ(model()->actions.Count(Action::kFullScreenLeft), 1);

  // The second round starts from the maximised state. Escape undoes one state at a time: the first
  // leads from full screen back to maximised, the second from there to the normal rectangle.
  user_.Click("maximizebutton");
  WaitUntilMaximized(true);
  SendEvent(in_meeting_event::Window::kToggleFullScreen);
  user_.Press(VK_ESCAPE);
  WaitUntilMaximized(true);
  user_.Press(VK_ESCAPE);
  WaitForRect(normal);
}

// Wine gives no WS_EX_TOPMOST to a window that owns pop-ups, so another one stands witness.
TEST_F(WindowStateTest, ClosingInFullScreenEndsTheTopmostMode) {
  const test::TestWindow other(R"(<window name="other" size="200 100"/>)");
  const auto other_window = user_.Find<IHVWin>("other");
  SendEvent(in_meeting_event::Window::kToggleFullScreen);
  // The witness is raised by the same call before and after closing. In full screen that leaves it
  // topmost; once the meeting window is gone it must not, or the mode would have outlived the
  // window that began it.
  BringFrameWindowToTop(other_window);
  EXPECT_TRUE(other_window->IsTopMost());

  Close();
  BringFrameWindowToTop(other_window);
  EXPECT_FALSE(other_window->IsTopMost());
}

TEST_F(WindowStateTest, ReportsThePointerButNotItsTrembling) {
  const POINT center = hv::CenterOf(window_->GetScreenRect());
  user_.MoveTo(center);
  // Empties the record, so that the move to the centre does not count towards the zero expected
  // next.
  model()->actions.Take();
  user_.MoveTo({center.x + 2, center.y - 2});
  EXPECT_EQ(model()->actions.Count(Action::kPointerActive), 0);
  // This point is 5 pixels to the right of the centre but only 3 from the previous one. A shift of
  // 2 pixels each way stays unreported, and this one is reported once.
  user_.MoveTo({center.x + 5, center.y - 2});
  EXPECT_EQ(model()->actions.Count(Action::kPointerActive), 1);

  user_.Hover("InMeetingWnd/toolbarTop");
  EXPECT_THAT(model()->actions.Take(),
              Contains(test::Sent(Action::kPointerActive, Variant::Object({{kOnToolbar, true}}))));
  user_.MoveAway();
  // The Take above has emptied the record, so a kPointerLeft found here comes from this move. It
  // may arrive late and is waited for.
  user_.WaitUntil([&] { return model()->actions.Count(Action::kPointerLeft) > 0; });
}

TEST_F(WindowStateTest, SwitchesLayoutsAndRecoversFromAnInvalidOne) {
  // Counts the grid models made so far. Released ones stay in the list, so the number only grows
  // and shows each rebuilding.
  const auto grids_made = [&] { return runtime_.Models(contract::video_grid::kModelId).size(); };
  model()->Publish(Property::kLayout, Layout::kGrid);
  // Publishing the same layout again must not build a second grid, hence the count of 1.
  model()->Publish(Property::kLayout, Layout::kGrid);
  EXPECT_EQ(grids_made(), 1u);
  EXPECT_EQ(QueryPage(page::kInMeeting, "big_video"), Variant::Object());

  // 9 stands for no layout: the grid goes, and the window must still accept a valid layout
  // afterwards.
  model()->Publish(Property::kLayout, 9);
  EXPECT_FALSE(user_.IsShown("gridVideoView"));
  model()->Publish(Property::kLayout, Layout::kGrid);
  EXPECT_TRUE(user_.IsShown("gridVideoView"));

  model()->Publish(Property::kLayout, Layout::kCustomGrid);
  // The two are the first grid and the one built after the invalid layout. The custom grid has a
  // model ID of its own and is counted separately.
  EXPECT_EQ(grids_made(), 2u);
  EXPECT_EQ(runtime_.Models(contract::video_grid::kCustomModelId).size(), 1u);
  model()->Publish(Property::kLayout, Layout::kPresenter);
  EXPECT_FALSE(user_.IsShown("gridVideoView"));
  EXPECT_TRUE(user_.IsShown("videoView"));
}

// The window knows a layout while it is built: another that its model asks for meanwhile
// takes its place, and the newer one stays.
TEST_F(WindowStateTest, ALayoutAskedForWhileAnotherIsBuiltTakesItsPlace) {
  // The hook has to be in place before kGrid is published. It runs inside the building of the
  // grid, so the kPresenter request reaches the window before the publishing of kGrid has
  // returned.
  runtime_.WhenCreated(contract::video_grid::kModelId, [this](test::RecordingViewModel& grid) {
    grid.WhenAttached([this] { model()->Publish(Property::kLayout, Layout::kPresenter); });
  });
  model()->Publish(Property::kLayout, Layout::kGrid);
  EXPECT_TRUE(user_.IsShown("videoView"));
  EXPECT_FALSE(user_.IsShown("gridVideoView"));
  // The overtaken grid must also be let go, not merely hidden.
  EXPECT_TRUE(runtime_.Model(contract::video_grid::kModelId)->released());
}

// The window knows its floating window while it is built, as full screen builds it anew: a
// meeting entered meanwhile makes no second one.
TEST_F(WindowStateTest, AMeetingEnteredWhileItsFloatingWindowIsBuiltKeepsThatOne) {
  // The window already has a floating window here, so the later check is on growth: with 1 made
  // before, exactly 2 may exist after full screen.
  const size_t made = runtime_.Models(contract::float_speaking::kModelId).size();
  ASSERT_NE(made, 0u);
  // Only the first to be built hears of it.
  auto entered = std::make_shared<bool>(false);
  // The flag is shared because the hook is kept and its lambdas are copied; a flag held by value
  // would be fresh in each copy. std::exchange sets it and returns what it was, so the first call
  // sees false and enters the meeting, and later calls return at once.
  runtime_.WhenCreated(contract::float_speaking::kModelId,
                       [this, entered](test::RecordingViewModel& next) {
                         next.WhenAttached([this, entered] {
                           if (std::exchange(*entered, true)) return;
                           model()->EnterState(main_window::State::kInMeeting);
                         });
                       });
  SendEvent(in_meeting_event::Window::kToggleFullScreen);
  EXPECT_EQ(runtime_.Models(contract::float_speaking::kModelId).size(), made + 1);
  EXPECT_FALSE(runtime_.Model(contract::float_speaking::kModelId)->released());
  // Leaves full screen with the hook still registered; the flag keeps it from entering the meeting
  // again.
  SendEvent(in_meeting_event::Window::kToggleFullScreen);
}

TEST_F(WindowStateTest, TheLayoutKeepsClearOfTheToolbarsWhenAsked) {
  model()->Publish(Property::kLayoutAvoidsToolbars, true);
  // The number 0 is not taken for false: the padding checked below is still the one that true
  // asked for.
  model()->Publish(Property::kLayoutAvoidsToolbars, 0);
  const hv::Insets padding = user_.Find("layoutView")->GetPadding();
  EXPECT_EQ(padding.top, user_.Find("InMeetingWnd/toolbarTop")->GetHeight());
  // Above the bottom bar it also keeps room for what floats over the bar, shown or not.
  EXPECT_GT(padding.bottom, user_.Find("toolbarBottom")->GetHeight());
}

TEST_F(WindowStateTest, TheCooperationToolbarOpensAndClosesOnce) {
  pages_.Take();
  // The first false finds the toolbar closed and the second true finds it open, so neither sends
  // anything. Of four values only the changes count, giving one kShow and one kClose.
  for (const bool open : {false, true, true, false}) {
    model()->Publish(Property::kCooperationToolbar, open);
  }
  EXPECT_THAT(pages_.Take(), ElementsAre(Command(page::kCooperation, contract::command::kShow),
                                         Command(page::kCooperation, contract::command::kClose)));
}

TEST_F(WindowStateTest, TheQualityWindowTellsTheModelWhileItIsOpen) {
  // F1 is pressed only after the status bar's model, a different one from the window's, has
  // allowed the quality window.
  runtime_.Model(contract::status_bar::kModelId)
      ->Publish(contract::status_bar::Property::kQualityTipsAllowed, true);
  user_.Press(VK_F1);
  EXPECT_EQ(model()->actions.Last(main_window::Action::kQualityTipsShown), true);
  model()->SendCommand(main_window::Property::kQualityText, "rtt 24 ms");
  EXPECT_EQ(user_.Find<IHVRichEdit>("qualityTips")->GetText(), L"rtt 24 ms");

  user_.Click("qualityTipsWnd/closebutton");
  user_.WaitUntilGone("qualityTipsWnd");
  EXPECT_EQ(model()->actions.Last(main_window::Action::kQualityTipsShown), false);
}

TEST_F(WindowStateTest, SharingSwapsTheWindowForACentredToolbar) {
  model()->Publish(Property::kMode, Mode::kScreenShare);
  const auto toolbar = user_.Find<IHVWin>("ShareScreenToolBarWnd");
  // Measures the toolbar afresh on each call, so the check still holds after its width changes. On
  // a screen 1920 wide, a toolbar of 600 belongs at (1920 - 600) / 2 = 660, touching the upper
  // edge.
  const auto is_centred = [&] {
    const RECT rect = toolbar->GetScreenRect();
    return rect.top == 0 && rect.left == (GetSystemMetrics(SM_CXSCREEN) - hv::Width(rect)) / 2;
  };
  EXPECT_FALSE(user_.IsShown("InMeetingWnd"));
  EXPECT_TRUE(IsSharingMutexHeld());
  // The dock's panels give way as they do to a full screen.
  const auto dock = runtime_.Model(contract::dock::kModelId);
  EXPECT_EQ(dock->actions.Count(contract::dock::Action::kMeetingFilled), 1);
  // A longer title widens the toolbar, which must then move to the left to stay centred.
  SendEvent(in_meeting_event::Window::kTitle, "A subject that makes the toolbar wider");
  user_.WaitUntil(is_centred);

  toolbar->Minimize();
  user_.WaitUntil([&] { return IsIconic(toolbar->GetHwnd()); });
  // While sharing, a call to the top concerns the toolbar: it comes back from being minimised. How
  // often the model hears of it is left open, hence at least once.
  Call(contract::command::kBringToTop);
  EXPECT_GE(model()->actions.Count(main_window::Action::kRaiseWhileSharing), 1);
  user_.WaitUntil([&] { return !IsIconic(toolbar->GetHwnd()); });
  // A plain kShow must not bring the meeting window back over what is shared.
  Call(contract::command::kShow, ItemFrom(page::kScheme));
  EXPECT_FALSE(user_.IsShown("InMeetingWnd"));

  // Only the full bar goes; the window around it stays centred, and hovering over toolbarSmallTop
  // is reported with a key of its own.
  model()->Publish(Property::kToolbarsHidden, true);
  EXPECT_FALSE(user_.IsShown("ShareScreenToolBarWnd/toolbarTop"));
  user_.WaitUntil(is_centred);
  user_.Hover("toolbarSmallTop");
  EXPECT_TRUE(model()->actions.Last(Action::kPointerActive).GetBool(kOnSmallToolbar));

  model()->Publish(Property::kToolbarsHidden, false);
  model()->Publish(Property::kMode, Mode::kNormal);
  EXPECT_TRUE(user_.IsShown("toolbarBottom"));
  EXPECT_FALSE(user_.IsShown("ShareScreenToolBarWnd"));
  EXPECT_FALSE(IsSharingMutexHeld());
  EXPECT_EQ(dock->actions.Count(contract::dock::Action::kMeetingRestored), 1);
}

// The bullets over the video go with the meeting window, and a second layer takes their place at
// the monitor's bottom left, over what is shared.
TEST_F(WindowStateTest, WhileSharingTheChatsBulletsFloatAtTheMonitorsBottomLeft) {
  namespace bullets = contract::bullet_chat;
  const auto layers = runtime_.Models(bullets::kModelId);
  // Both layers exist before sharing starts, and the indexes below rely on their order: 0 lies
  // over the video, 1 floats on the monitor. The assertion stops the test before a missing one is
  // indexed.
  ASSERT_EQ(layers.size(), 2u);
  EXPECT_FALSE(user_.IsShown("OVEmojiFloatWnd"));

  model()->Publish(Property::kMode, Mode::kScreenShare);
  user_.WaitUntilShown("OVEmojiFloatWnd/QuickReplyTextBtn");
  const auto window = user_.Find<IHVWin>("OVEmojiFloatWnd");
  EXPECT_TRUE(window->IsTopMost());
  const RECT placed = window->GetScreenRect();
  EXPECT_EQ(placed.left, 0);
  // The layer ends 120 pixels above the screen's lower edge; at a height of 1080 its bottom is
  // 960.
  EXPECT_EQ(placed.bottom, GetSystemMetrics(SM_CYSCREEN) - 120);
  EXPECT_FALSE(user_.IsShown("BulletMsgWnd"));
  // The two flags are always opposite here, so bullets are on in one layer at a time. They swap
  // again when sharing ends.
  EXPECT_EQ(layers[0]->actions.Last(bullets::Action::kMaxButtonShown), false);
  EXPECT_EQ(layers[1]->actions.Last(bullets::Action::kMaxButtonShown), true);
  layers[1]->SendCommand(
      bullets::Property::kNewMessage,
      Variant::Object({{bullets::kMsgType, static_cast<int>(bullets::MessageType::kText)},
                       {bullets::kSender, "Ada"},
                       {bullets::kContent, "Zoom in, please"}}));
  user_.WaitForText("OVEmojiFloatWnd/EmojiPanel/textMsg", L"Zoom in, please");

  model()->Publish(Property::kMode, Mode::kNormal);
  EXPECT_FALSE(user_.IsShown("OVEmojiFloatWnd"));
  EXPECT_EQ(layers[0]->actions.Last(bullets::Action::kMaxButtonShown), true);
  EXPECT_EQ(layers[1]->actions.Last(bullets::Action::kMaxButtonShown), false);
}

TEST_F(WindowStateTest, ClosingWhileSharingReleasesTheMutex) {
  model()->Publish(Property::kMode, Mode::kScreenShare);
  // Closes without going back to kNormal first, so the closing itself has to take down the toolbar
  // and give up the mutex.
  Close();
  EXPECT_FALSE(user_.IsShown("ShareScreenToolBarWnd"));
  EXPECT_FALSE(IsSharingMutexHeld());
}

TEST_F(WindowStateTest, TheSecondaryWindowLeavesItsPlaceAndItsEndToTheModel) {
  const LONG width = GetSystemMetrics(SM_CXSCREEN);
  const LONG height = GetSystemMetrics(SM_CYSCREEN);
  // Two pretended monitors stand side by side. With a real width of 1600 the primary spans 0 to
  // 1200 and the other 1200 to 3200, which makes their shared edge easy to tell from the real
  // screen's.
  const RECT left = {0, 0, width * 3 / 4, height};
  const RECT right = {left.right, 0, width * 2, height};
  const hv::helper::ScopedMonitors monitors(
      {{sizeof(MONITORINFO), left, left, MONITORINFOF_PRIMARY},
       {sizeof(MONITORINFO), right, right, 0}});
  model()->Publish(main_window::Property::kSecondaryWindow, true);
  model()->Publish(main_window::Property::kSecondaryWindow, true);
  ASSERT_EQ(runtime_.Models(secondary::kModelId).size(), 1u);
  const auto second_model = runtime_.Model(secondary::kModelId);
  const auto second = user_.Find<IHVWin>("InMeetingSecondaryWnd");

  // Both ways of closing merely ask the model, which makes two kClose actions; the window stays
  // visible until the model withdraws it.
  user_.Click("InMeetingSecondaryWnd/closebutton");
  PostMessageW(second->GetHwnd(), WM_CLOSE, 0, 0);
  user_.WaitUntil([&] { return second_model->actions.Count(secondary::Action::kClose) == 2; });
  EXPECT_TRUE(second->IsVisible());

  user_.MoveTo({10, 10});
  second_model->SendCommand(secondary::Property::kRequestRects);
  const Variant report = second_model->actions.Last(secondary::Action::kReportRects);
  EXPECT_EQ(report[secondary::ReportKey::kScreenRight], left.right);
  // The reported left edge lies 40 pixels to the right of the main window's: 140 if that one
  // starts at 100.
  EXPECT_EQ(report[secondary::ReportKey::kWindowLeft], window_->GetScreenRect().left + 40);

  // The model places the window on the right monitor, 700 wide and 500 high. The change is
  // reported as from 1 to 0, so these numbers are not positions in the list above, where the right
  // monitor has index 1.
  second_model->SendCommand(secondary::Property::kRect,
                            Variant::Object({{secondary::RectKey::kLeft, right.left},
                                             {secondary::RectKey::kTop, 50},
                                             {secondary::RectKey::kRight, right.left + 700},
                                             {secondary::RectKey::kBottom, 550}}));
  EXPECT_EQ(second_model->actions.Last(secondary::Action::kScreenChanged),
            Variant::Object({{secondary::kFromScreen, 1}, {secondary::kToScreen, 0}}));

  model()->Publish(main_window::Property::kSecondaryWindow, false);
  EXPECT_FALSE(user_.IsShown("InMeetingSecondaryWnd"));
  EXPECT_EQ(second_model->actions.Last(secondary::Action::kShown), false);
}

}  // namespace
