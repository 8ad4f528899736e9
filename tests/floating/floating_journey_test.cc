/*
 * Plays whole journeys through a running demo client. Input goes in through the driver, changes to
 * the meeting through the roster and the share, and the outcome is read from the windows
 * themselves. Changes may take a while to reach the windows, so the tests wait for a state before
 * they check exact values. FindFloatingWindow and the counters walk the toolkit's own list of
 * windows, which takes in hidden ones too. The last test relies on that to compare the client
 * after each new join with the client at the start.
 */
#include <gtest/gtest.h>

#include <functional>

#include "demo/floating/floating_window.h"
#include "framework/view.h"
#include "hv/inspect.h"
#include "support/client/meeting_client.h"
#include "uikit/element/element_helpers.h"
#include "uikit/toast/toast_content.h"

namespace {

using demo::FloatingWindow;
using demo::MeetingDirectory;
using demo::World;
using Mode = FloatingWindow::Mode;

constexpr wchar_t kPriya[] = L"Priya Raman";  // member-0.
constexpr wchar_t kDaniel[] = L"Daniel Okafor";

HWND MeetingWindow(test::Driver& user) { return user.Find("InMeetingWnd")->GetHwnd(); }

// The toasts keep a view and a window for the next one.
size_t CountViews() {
  return std::ranges::count_if(framework::ViewIdentity::LiveViews(), [](auto* view) {
    return dynamic_cast<ToastContent*>(view) == nullptr;
  });
}

// All but the toasts', or those of that name.
size_t CountWindows(std::wstring_view name = {}) {
  size_t count = 0;
  for (const auto& window : hv::inspect::GetWindows()) {
    const std::wstring window_name = window->GetName();
    // Without a name, a window counts unless it is a toast; with one, it counts if its name is the
    // same.
    count += name.empty() ? window_name != L"ToastContent" : window_name == name;
  }
  return count;
}

// Shown or not.
hv::Ref<IHVWin> FindFloatingWindow() {
  for (const auto& window : hv::inspect::GetWindows()) {
    if (window->GetName() == L"FloatSpeakingWnd") return window;
  }
  return nullptr;
}

TEST(FloatingJourney, TheFloatingWindowKeepsTheMeetingInViewAndLeadsBack) {
  test::MeetingClient client;
  test::Driver& user = client.user;
  demo::Roster& roster = client.meeting.roster;
  EXPECT_FALSE(user.IsShown("FloatSpeakingWnd"));
  // Taken while the meeting window is up; the handle still answers IsIconic once the window is
  // minimised.
  const HWND meeting_window = MeetingWindow(user);

  user.Click("InMeetingWnd/minimizebutton");
  user.WaitUntilShown("FloatSpeakingWnd");
  roster.SetSpeakingLevel("member-1", 70);
  user.WaitForText("SpeakingMembersStatic", std::wstring(L"Speaking: ") + kDaniel);
  // The first speaker goes quiet before the next one starts, so the line can be expected to hold
  // one name alone.
  roster.SetSpeakingLevel("member-1", 0);
  roster.SetSpeakingLevel("member-0", 70);
  user.WaitForText("SpeakingMembersStatic", std::wstring(L"Speaking: ") + kPriya);

  // The speaker's own video.
  user.Hover("floatHeader");
  user.Click("VoiceActivateMode");
  user.WaitUntilShown("ActivateVideoSmallView");
  user.WaitForText("ActivateVideoSmallView/nickName", kPriya);
  // A tile of 132, a gap of 6 and 72 for the bars make 210.
  EXPECT_EQ(user.Find("FloatSpeakingWnd")->GetHeight(), 132 + 6 + 72);

  const RECT before = user.Find("FloatSpeakingWnd")->GetScreenRect();
  user.Drag("floatHeader", {-120, 80});
  const RECT after = user.Find("FloatSpeakingWnd")->GetScreenRect();
  EXPECT_EQ(after.left - before.left, -120);
  EXPECT_EQ(after.top - before.top, 80);

  user.Click("ReturnButton");
  user.WaitUntil([&] { return !IsIconic(meeting_window); });
  user.WaitUntilGone("FloatSpeakingWnd");
  EXPECT_TRUE(user.IsShown("InMeetingWnd/toolBar"));
}

TEST(FloatingJourney, WhileTheUserSharesTheStripShowsTheOthers) {
  test::MeetingClient client;
  test::Driver& user = client.user;
  // Sharing alone brings up the floating window here; the meeting window is not minimised first.
  client.meeting.share.Set({.member_id = client.meeting.roster.me().id});
  user.WaitUntilShown("FloatSpeakingWnd");
  user.Hover("floatHeader");
  user.Click("VideoUserList");
  user.WaitUntilShown("videoSmallView");
  user.WaitUntil([&] { return user.IsShown("videoSmallView/nickName"); });
  // Six members: a page of five, and a way to the next.
  EXPECT_EQ(user.Find("FloatSpeakingWnd")->GetHeight(), 5 * 132 + 78);
  // The sixth member does not fit on the page, which is why the button shows.
  EXPECT_TRUE(user.IsShown("videoPageDownButton"));

  client.meeting.share.Set({});
  user.WaitUntilGone("FloatSpeakingWnd");
}

TEST(FloatingJourney, SharingFromTheMinimisedWindowLeavesTheMeetingInViewWhenItEnds) {
  test::MeetingClient client;
  test::Driver& user = client.user;
  const HWND meeting_window = MeetingWindow(user);
  user.Click("InMeetingWnd/minimizebutton");
  // The share must start from a window that is already iconic, or the end of the test would prove
  // nothing about going back to that state.
  user.WaitUntil([&] { return IsIconic(meeting_window) != 0; });
  user.WaitUntilShown("FloatSpeakingWnd");

  client.meeting.share.Set({.member_id = client.meeting.roster.me().id});
  user.WaitUntilShown("ShareScreenToolBarWnd");
  client.meeting.share.Set({});
  user.WaitUntilGone("ShareScreenToolBarWnd");
  // A late restore of the meeting window would come after the tool bar has gone, so pending work
  // runs out before the state is read.
  user.RunUntilIdle();
  // Back on the task bar as the user left it, and the floating window stands for it.
  EXPECT_TRUE(IsWindowVisible(meeting_window));
  EXPECT_TRUE(IsIconic(meeting_window));
  EXPECT_TRUE(user.IsShown("FloatSpeakingWnd"));
}

TEST(FloatingJourney, InFullScreenTheWindowBelongsToTheMeetingWindow) {
  test::MeetingClient client;
  const HWND meeting_window = MeetingWindow(client.user);
  // The floating window exists from the start, hidden, and has no owner outside full screen.
  ASSERT_TRUE(FindFloatingWindow());
  EXPECT_EQ(GetWindow(FindFloatingWindow()->GetHwnd(), GW_OWNER), nullptr);

  World::Get<FloatingWindow>().Choose(Mode::kActiveSpeaker);
  client.user.Click("fullScreenButton");
  // The window is looked up again at each poll, because full screen replaces it and a reference
  // kept from before would be to the old one.
  client.user.WaitUntil(
      [&] { return GetWindow(FindFloatingWindow()->GetHwnd(), GW_OWNER) == meeting_window; });
  // The new one shows what the old one did.
  EXPECT_FALSE(FindFloatingWindow()->FindChild(L"ActivateVideoSmallView")->IsHidden());

  client.user.Press(VK_ESCAPE);
  client.user.WaitUntil(
      [&] { return GetWindow(FindFloatingWindow()->GetHwnd(), GW_OWNER) == nullptr; });
  EXPECT_FALSE(client.user.IsShown("FloatSpeakingWnd"));
}

TEST(FloatingJourney, LeavingInAnyStateAndJoiningAtOnceLeavesNothingBehind) {
  test::MeetingClient client;
  demo::Meeting& meeting = client.meeting;
  FloatingWindow& floating = World::Get<FloatingWindow>();
  // Both counts are taken in a joined meeting with the floating window hidden, the same state that
  // each round ends in.
  const size_t views = CountViews();
  const size_t windows = CountWindows();
  // Each step starts from a freshly joined meeting in its normal state; the loop's new join brings
  // that back, so no step has to undo the one before.
  const std::function<void()> kStates[] = {
      [&] { client.user.Click("InMeetingWnd/minimizebutton"); },
      [&] {
        client.user.Click("InMeetingWnd/minimizebutton");
        floating.Choose(Mode::kActiveSpeaker);
      },
      [&] {
        meeting.share.Set({.member_id = meeting.roster.me().id});
        floating.Choose(Mode::kVideoList);
      },
      [&] {
        floating.Choose(Mode::kActiveSpeaker);
        client.user.Click("fullScreenButton");
      },
  };
  for (const auto& enter_state : kStates) {
    enter_state();
    client.user.RunUntilIdle();
    meeting.Leave();
    client.Join(MeetingDirectory::kOrdinaryCode);
    client.user.WaitUntilShown("InMeetingWnd/toolBar");
    // Toasts and tool tips go by themselves.
    client.user.MoveAway();
    // Windows and views may go after the join is done, so the counts are polled. They must be
    // equal to the first ones: a lost window fails the test as much as one left over.
    client.user.WaitUntil([&] { return CountViews() == views && CountWindows() == windows; });
    // A second floating window that stays hidden would escape IsShown, so they are counted by
    // name.
    EXPECT_EQ(CountWindows(L"FloatSpeakingWnd"), 1u);
    EXPECT_FALSE(client.user.IsShown("FloatSpeakingWnd"));
  }
}

}  // namespace
