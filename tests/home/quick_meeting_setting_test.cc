/*
 * The quick meeting options are tested here without the client: the controller runs against a
 * recording runtime, model and page list. A test shows the page by a command, works its windows
 * through the driver, and then reads what came out: the actions sent to the model, the calls made
 * to pages, the clipboard or the windows themselves. Take() hands over what has been recorded and
 * starts afresh, so a test can drop earlier actions before the step it checks.
 */
#include "contract/quick_meeting_setting.h"

#include <gmock/gmock.h>

#include "basalt/timer.h"
#include "contract/pages.h"
#include "support/gui/clipboard.h"
#include "support/gui/driver.h"
#include "support/gui/test_window.h"
#include "support/pages/recording_pages.h"
#include "support/runtime/recording_runtime.h"
#include "ui/main/home/quick_meeting_setting_controller.h"

namespace {

using namespace contract::quick_meeting_setting;
namespace command = contract::command;
namespace page = contract::page;
using framework::Variant;
using test::ClipboardText;
using test::Sent;
using testing::ElementsAre;
using testing::IsEmpty;

class QuickMeetingSettingTest : public testing::Test {
 protected:
  QuickMeetingSettingTest() {
    // The page needs its runtime before the first kShow, which is when a view asks for its model.
    page_.set_runtime(&runtime_);
    // Each view of the page gets a model of its own.
    runtime_.WhenCreated(kModelId, [](test::RecordingViewModel& model) {
      model.Publish(Property::kPersonalMeeting, Variant::Object({{kPersonalId, "2025550123"}}));
      model.Publish(Property::kTexts, Variant::Object({{kVideoText, "Start with video"},
                                                       {kPersonalIdText, "Use my personal ID"},
                                                       {kInternalText, "Colleagues only"},
                                                       {kInternalShown, true},
                                                       {kPersonalIdTip, "Always yours"},
                                                       {kCopyIdText, "Copy meeting ID"},
                                                       {kCopyInvitationText, "Copy invitation"},
                                                       {kEditText, "Personal meeting settings"}}));
    });
  }
  // Closes the page while the runtime and the recorded pages are still alive, as members are
  // destroyed only after this body. It also runs when the page was never shown or has been closed
  // already.
  ~QuickMeetingSettingTest() override { page_.Call(command::kClose, {}); }

  void Show() {
    page_.Call(command::kShow,
               Variant::Object({{contract::menu_page::kX, 400}, {contract::menu_page::kY, 200}}));
  }

  test::RecordingAppRuntime runtime_;
  test::RecordingPages pages_{page::kQuickMeetingSetting};
  // This serves the tests that show the page once. The tests that show it in a loop ask the
  // runtime again in each round, because a new view has a new model.
  const std::shared_ptr<test::RecordingViewModel> model_ = runtime_.Model(kModelId);
  QuickMeetingSettingController page_;
  test::Driver user_;
};

TEST_F(QuickMeetingSettingTest, OpensBelowThePointAndReportsAllThreeSwitches) {
  Show();
  // Centred 11 pixels right of the point and 10 below it, where the card's padding begins.
  constexpr int kPadding = 4;
  const RECT first_row = user_.Find("VideoSwitchBtn")->GetScreenRect();
  // The point is at 400 and 200, so the row's middle is at 400 + 11 = 411 and its top at 200 + 10
  // + 4 = 214.
  EXPECT_EQ((first_row.left + first_row.right) / 2, 411);
  EXPECT_EQ(first_row.top, 210 + kPadding);
  user_.Click("VideoSwitchBtn");
  user_.Click("InternalMeetingBtn");
  user_.Click("VideoSwitchBtn");
  // Each click reports the whole set of switches and not just the one that changed: video on, then
  // both on, then only internal on. The personal ID stays off, as it isn't clicked.
  const auto states = [](bool video, bool internal) {
    return Variant::Object({{kUsePersonalId, false}, {kVideoOn, video}, {kInternal, internal}});
  };
  EXPECT_THAT(model_->actions.Take(),
              ElementsAre(Sent(Action::kShowing), Sent(Action::kSetSwitches, states(true, false)),
                          Sent(Action::kSetSwitches, states(true, true)),
                          Sent(Action::kSetSwitches, states(false, true))));
}

TEST_F(QuickMeetingSettingTest, NamesItsWindowsOnlyWhileItHasThem) {
  const auto window = [this](std::string_view query) {
    return page_.Query(query, {}).AsPtr<IHVWin>();
  };
  // Without a window, both queries answer with an empty value instead of failing.
  EXPECT_EQ(page_.Query(contract::query::kWindow, {}), Variant());
  EXPECT_EQ(page_.Query(kSubWindowQuery, {}), Variant());
  Show();
  EXPECT_EQ(window(contract::query::kWindow),
            user_.Find<IHVWin>("QuickMeetingSettingViewWnd").Get());
  user_.Hover("PmiBtn");
  EXPECT_EQ(window(kSubWindowQuery), user_.Find<IHVWin>("QuickMeetingSettingMenu").Get());

  page_.Call(kCloseWindowCommand, {});
  EXPECT_EQ(page_.Query(contract::query::kWindow, {}), Variant());
}

TEST_F(QuickMeetingSettingTest, TheMenuOpensOnARestAndStaysWhileThePointerIsOnItOrItsButton) {
  basalt::ManualClock clock;
  Show();
  user_.Hover("PmiBtn");
  user_.Advance(50);
  user_.Hover("VideoSwitchBtn");
  user_.Advance(500);
  // A visit of 50 that is broken off leaves no menu, even 500 later.
  EXPECT_FALSE(user_.IsShown("CopyPmiBtn"));

  user_.Hover("PmiBtn");
  // A rest of 100 is enough to open the menu, and being off both the menu and its button for 100
  // is enough to close it.
  user_.Advance(100);
  EXPECT_TRUE(user_.IsShown("CopyPmiBtn"));
  user_.Hover("EditPmiBtn");
  user_.Advance(500);
  EXPECT_TRUE(user_.IsShown("CopyPmiBtn"));
  user_.Hover("VideoSwitchBtn");
  user_.Advance(100);
  EXPECT_FALSE(user_.IsShown("CopyPmiBtn"));
}

TEST_F(QuickMeetingSettingTest, TheInformationIconShowsItsTipWhileThePointerIsOnIt) {
  Show();
  user_.Hover("PmiIcon");
  user_.WaitForText("TipsBubble/Content", L"Always yours");
  // The tip must not take the foreground, because the options close when another window comes to
  // the front.
  EXPECT_EQ(GetForegroundWindow(), user_.Find("QuickMeetingSettingViewWnd")->GetHwnd());
  user_.Hover("PmiCheckBtn");
  user_.WaitUntilGone("TipsBubble");
  EXPECT_TRUE(user_.IsShown("QuickMeetingSettingViewWnd"));
}

TEST_F(QuickMeetingSettingTest, ARowWithAnInformationIconShowsItsTipWhileTheKeyboardIsOnIt) {
  Show();
  user_.Press(VK_TAB);
  user_.Press(VK_TAB);
  // The first Tab goes to the video row and the second to this one. The third goes on to the
  // menu's button, which has no tip, so the bubble goes.
  EXPECT_TRUE(user_.Find("PmiSwitchBtn")->ShowsKeyboardFocus());
  user_.WaitForText("TipsBubble/Content", L"Always yours");
  user_.Press(VK_TAB);
  user_.WaitUntilGone("TipsBubble");
  EXPECT_TRUE(user_.IsShown("QuickMeetingSettingViewWnd"));
}

TEST_F(QuickMeetingSettingTest, EachMenuEntryHidesTheOptionsAndReportsItself) {
  const struct {
    const char* button;
    Action action;
  } kEntries[] = {{"CopyPmiBtn", Action::kPersonalIdCopied},
                  {"CopyInvitationBtn", Action::kCopyInvitation},
                  {"EditPmiBtn", Action::kEditPersonalMeeting}};
  for (const auto& [button, action] : kEntries) {
    Show();
    user_.Hover("PmiBtn");
    user_.Click(button);
    EXPECT_FALSE(user_.IsShown("QuickMeetingSettingViewWnd")) << button;
    EXPECT_FALSE(user_.IsShown(button));
    EXPECT_THAT(runtime_.Model(kModelId)->actions.Take(),
                ElementsAre(Sent(Action::kShowing), Sent(action)));
    // The number is the one that the fixture's model published as the personal ID.
    if (action == Action::kPersonalIdCopied) EXPECT_EQ(ClipboardText(), L"2025550123");
    // What the page asks of itself once its window has gone.
    page_.Call(command::kClose, {});
  }
}

TEST_F(QuickMeetingSettingTest, TheWindowLosesTheInternalRowsHeightWithIt) {
  Show();
  // Both heights are taken before the row is hidden, since it can't be measured afterwards.
  const int full = hv::SizeOf(user_.Find("QuickMeetingSettingViewWnd")->GetScreenRect()).cy;
  const int row = hv::SizeOf(user_.Find("InternalMeetingPanel")->GetScreenRect()).cy;
  model_->Publish(Property::kTexts, Variant::Object({{kInternalShown, false}}));
  user_.WaitUntilGone("InternalMeetingBtn");
  EXPECT_EQ(hv::SizeOf(user_.Find("QuickMeetingSettingViewWnd")->GetScreenRect()).cy, full - row);
}

TEST_F(QuickMeetingSettingTest, ClosesItselfWhenAnotherWindowComesToTheFront) {
  Show();
  user_.Hover("PmiBtn");
  user_.WaitUntilShown("CopyPmiBtn");
  // The menu is a window too, but its opening must not count as another window coming to the
  // front, so nothing has been asked of the pages yet.
  EXPECT_THAT(pages_.Take(), IsEmpty());

  const test::TestWindow other(R"(<window size="200 100"/>)");
  SetForegroundWindow(other->GetHwnd());
  user_.WaitUntil([&] { return !pages_.Take().empty(); });
  EXPECT_FALSE(user_.IsShown("QuickMeetingSettingViewWnd"));
}

// The options and the menu of the personal meeting id with the keyboard alone: a key, and whom it
// leaves with the keyboard, the menu shown or not.
TEST_F(QuickMeetingSettingTest, TheKeyboardOpensTheMenuGoesThroughItAndChoosesAnEntry) {
  Show();
  // Each step starts where the one before it ended. The order is the test: the menu wraps at both
  // ends, Escape closes only the menu and gives the keyboard back to its button, and the last step
  // rests on the second entry.
  const struct {
    UINT key;
    const char* focused;
    bool menu_shown;
  } kSteps[] = {
      {VK_TAB, "VideoSwitchBtn", false},  // A row is one stop: its check is no other.
      {VK_TAB, "PmiSwitchBtn", false},      {VK_TAB, "PmiBtn", false},
      {VK_RETURN, "CopyPmiBtn", true},      {VK_DOWN, "CopyInvitationBtn", true},
      {VK_DOWN, "EditPmiBtn", true},        {VK_DOWN, "CopyPmiBtn", true},  // Round again.
      {VK_UP, "EditPmiBtn", true},          {VK_ESCAPE, "PmiBtn", false},
      {VK_DOWN, "CopyPmiBtn", true},  // Down on the button opens it too.
      {VK_DOWN, "CopyInvitationBtn", true},
  };
  for (size_t i = 0; i < std::size(kSteps); ++i) {
    SCOPED_TRACE("step " + std::to_string(i));
    user_.Press(kSteps[i].key);
    EXPECT_TRUE(user_.Find(kSteps[i].focused)->ShowsKeyboardFocus()) << kSteps[i].focused;
    EXPECT_EQ(user_.IsShown("CopyPmiBtn"), kSteps[i].menu_shown);
  }
  // Drops what the steps above have sent, so that the last check sees just the action of the entry
  // that Enter chooses.
  runtime_.Model(kModelId)->actions.Take();
  user_.Press(VK_RETURN);
  EXPECT_FALSE(user_.IsShown("QuickMeetingSettingViewWnd"));
  EXPECT_THAT(runtime_.Model(kModelId)->actions.Take(), ElementsAre(Sent(Action::kCopyInvitation)));
}

TEST_F(QuickMeetingSettingTest, KeysReachTheMenuThatThePointerOpened) {
  basalt::ManualClock clock;
  Show();
  user_.Hover("PmiBtn");
  user_.Advance(100);
  user_.Press(VK_DOWN);
  EXPECT_TRUE(user_.Find("CopyPmiBtn")->ShowsKeyboardFocus());
  // Now that it has the keyboard, the pointer leaving does not close it.
  user_.Hover("VideoSwitchBtn");
  // Five times the 100 that closes a menu which only the pointer holds open.
  user_.Advance(500);
  EXPECT_TRUE(user_.IsShown("CopyPmiBtn"));
  user_.Press(VK_ESCAPE);
  EXPECT_FALSE(user_.IsShown("CopyPmiBtn"));
  EXPECT_TRUE(user_.IsShown("QuickMeetingSettingViewWnd"));
}

// The pointer resting on the row opened the menu for itself; the keyboard on the row still opens it
// as its own, at its first entry, and Left takes it back to the row.
TEST_F(QuickMeetingSettingTest, KeysOnTheRowUnderARestingPointerOpenTheMenuAtItsFirstEntry) {
  basalt::ManualClock clock;
  for (const UINT key : {VK_SPACE, VK_RETURN, VK_RIGHT}) {
    SCOPED_TRACE("key " + std::to_string(key));
    Show();
    user_.Hover("PmiBtn");
    user_.Advance(100);
    ASSERT_TRUE(user_.IsShown("CopyPmiBtn"));
    // Three stops lead to the button: the video row, the personal ID row and then the button
    // itself.
    for (int stop = 0; stop < 3; ++stop) user_.Press(VK_TAB);
    ASSERT_TRUE(user_.Find("PmiBtn")->ShowsKeyboardFocus());
    user_.Press(key);
    EXPECT_TRUE(user_.IsShown("QuickMeetingSettingViewWnd"));
    EXPECT_TRUE(user_.Find("CopyPmiBtn")->ShowsKeyboardFocus());
    user_.Press(VK_DOWN);
    user_.Press(VK_DOWN);
    EXPECT_TRUE(user_.Find("EditPmiBtn")->ShowsKeyboardFocus());
    user_.Press(VK_LEFT);
    EXPECT_FALSE(user_.IsShown("CopyPmiBtn"));
    EXPECT_TRUE(user_.Find("PmiBtn")->ShowsKeyboardFocus());
    user_.Press(VK_RIGHT);
    // Right has opened the menu again at its first entry, so Up wraps round to the last one, which
    // Space then chooses.
    user_.Press(VK_UP);
    EXPECT_TRUE(user_.Find("EditPmiBtn")->ShowsKeyboardFocus());
    runtime_.Model(kModelId)->actions.Take();
    user_.Press(VK_SPACE);
    EXPECT_FALSE(user_.IsShown("QuickMeetingSettingViewWnd"));
    EXPECT_THAT(runtime_.Model(kModelId)->actions.Take(),
                ElementsAre(Sent(Action::kEditPersonalMeeting)));
    // Ends this round's showing, so that the next key begins with a new one.
    page_.Call(command::kClose, {});
  }
}

}  // namespace
