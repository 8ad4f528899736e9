#include <gtest/gtest.h>

#include <functional>

#include "demo/floating/floating_window.h"
#include "framework/view.h"
#include "hv/inspect.h"
#include "support/client/meeting_client.h"
#include "uikit/element/element_helpers.h"

namespace {

using demo::FloatingWindow;
using demo::MeetingDirectory;
using demo::World;
using Mode = FloatingWindow::Mode;

constexpr wchar_t kPriya[] = L"Priya Raman";  // member-0.
constexpr wchar_t kDaniel[] = L"Daniel Okafor";

HWND MeetingWindow(test::Driver& user) { return user.Find("InMeetingWnd")->GetHwnd(); }

TEST(FloatingJourney, TheFloatingWindowKeepsTheMeetingInViewAndLeadsBack) {
  test::MeetingClient client;
  test::Driver& user = client.user;
  demo::Roster& roster = client.meeting.roster;
  EXPECT_FALSE(user.IsShown("FloatSpeakingWnd"));
  const HWND meeting_window = MeetingWindow(user);

  user.Click("InMeetingWnd/minimizebutton");
  user.WaitUntilShown("FloatSpeakingWnd");
  roster.SetSpeakingLevel("member-1", 70);
  user.WaitForText("SpeakingMembersStatic", std::wstring(L"Speaking: ") + kDaniel);
  roster.SetSpeakingLevel("member-1", 0);
  roster.SetSpeakingLevel("member-0", 70);
  user.WaitForText("SpeakingMembersStatic", std::wstring(L"Speaking: ") + kPriya);

  // The speaker's own video.
  user.Hover("floatHeader");
  user.Click("VoiceActivateMode");
  user.WaitUntilShown("ActivateVideoSmallView");
  user.WaitForText("ActivateVideoSmallView/nickName", kPriya);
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
  client.meeting.share.Set({.member_id = client.meeting.roster.me().id});
  user.WaitUntilShown("FloatSpeakingWnd");
  user.Hover("floatHeader");
  user.Click("VideoUserList");
  user.WaitUntilShown("videoSmallView");
  user.WaitUntil([&] { return user.IsShown("videoSmallView/nickName"); });
  // Six members: a page of five, and a way to the next.
  EXPECT_EQ(user.Find("FloatSpeakingWnd")->GetHeight(), 5 * 132 + 78);
  EXPECT_TRUE(user.IsShown("videoPageDownButton"));

  client.meeting.share.Set({});
  user.WaitUntilGone("FloatSpeakingWnd");
}

TEST(FloatingJourney, LeavingInAnyStateAndJoiningAtOnceLeavesNothingBehind) {
  test::MeetingClient client;
  demo::Meeting& meeting = client.meeting;
  FloatingWindow& floating = World::Get<FloatingWindow>();
  const size_t views = framework::ViewIdentity::LiveViews().size();
  const size_t windows = hv::inspect::GetWindows().size();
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
        meeting.window.Set(&demo::WindowState::full_screen, true);
        floating.Choose(Mode::kActiveSpeaker);
      },
  };
  for (const auto& enter_state : kStates) {
    enter_state();
    client.user.RunUntilIdle();
    meeting.Leave();
    client.Join(MeetingDirectory::kOrdinaryCode);
    client.user.WaitUntilShown("InMeetingWnd/toolBar");
    EXPECT_EQ(framework::ViewIdentity::LiveViews().size(), views);
    EXPECT_EQ(hv::inspect::GetWindows().size(), windows);
    EXPECT_FALSE(client.user.IsShown("FloatSpeakingWnd"));
  }
}

}  // namespace
