/*
 * Plays whole journeys through the running client, from a link or the join window into a meeting
 * and back home. The user's side is driven through client.user, while the demo world plays the
 * service and the other people: it admits, ends and shares. Expectations therefore look at both
 * the windows and the world's Meeting. WaitUntilInMeeting and WaitUntilHome mark the two places
 * where a journey can come to rest.
 */
#include <gtest/gtest.h>

#include "demo/account/account.h"
#include "framework/view.h"
#include "hv/inspect.h"
#include "pages/controller_manager.h"
#include "support/client/meeting_client.h"
#include "uikit/helper/monitors.h"

namespace {

using demo::Meeting;
using demo::MeetingDirectory;
using demo::World;
using test::Text;

// This window gives way while a meeting is on and is back once the meeting is over.
constexpr char kMainWindow[] = "LoadingViewContainerFrame";

std::wstring LaunchUrl(std::string_view code) {
  // Widens character by character and encodes nothing, which is right only for plain ASCII codes
  // such as digits.
  return L"orvane://page/inmeeting?meeting_code=" + std::wstring(code.begin(), code.end());
}

// Called between making the client and starting it, so that the client comes up signed in. Tests
// that leave it out run as a guest.
void SignIn() { World::Get<demo::Account>().SignIn(demo::Account::Identity::kPersonal); }

void WaitUntilInMeeting(test::Driver& user) {
  // The world's state is awaited first and the toolbar second; only then is the main window's
  // absence checked, with no further wait.
  user.WaitUntil([] { return World::Get<Meeting>().in_meeting(); });
  user.WaitUntilShown("toolBar");
  EXPECT_FALSE(user.IsShown(kMainWindow));
}

void WaitUntilHome(test::Driver& user) {
  user.WaitUntilGone("InMeetingWnd");
  user.WaitUntilShown(kMainWindow);
  EXPECT_EQ(World::Get<Meeting>().phase(), Meeting::Phase::kIdle);
}

TEST(MeetingJourney, FromTheJoinWindowIntoTheMeetingAndBackHome) {
  test::Client client;
  SignIn();
  client.Start();
  client.user.Start([] { CallPage(contract::page::kJoin, contract::command::kShow); });
  // The line break at the end submits the field, as Enter would.
  client.user.Fill("MeetingCodeEdit", L"100200300\n");
  WaitUntilInMeeting(client.user);
  EXPECT_FALSE(client.user.IsShown("MeetingCodeEdit"));

  // The first request is turned down and must leave the meeting running. The second shows that the
  // question can be asked again, and its answer ends the meeting for all, which the world records
  // as kEndedByMe.
  World::Get<Meeting>().RequestLeave();
  client.user.Click("negativeButton");
  EXPECT_TRUE(World::Get<Meeting>().in_meeting());
  World::Get<Meeting>().RequestLeave();
  client.user.Click(Text(L"End for all"));
  WaitUntilHome(client.user);
  EXPECT_EQ(World::Get<Meeting>().ending(), Meeting::Ending::kEndedByMe);
}

TEST(MeetingJourney, AGuestStartsTheClientByALinkAndGivesAName) {
  test::Client client;
  client.Start(LaunchUrl(MeetingDirectory::kOrdinaryCode));
  client.user.Fill("NickNameEdit", L"Grace\n");
  WaitUntilInMeeting(client.user);
  EXPECT_EQ(World::Get<Meeting>().roster.me().name, "Grace");
  EXPECT_FALSE(World::Get<Meeting>().roster.me().is_host());
}

// A link in capitals, percent-encoded or quoting a sign-in address is still a meeting link, and
// one that cannot be used is answered as an unknown code is.
TEST(MeetingJourney, LinksAreReadAsPeopleWriteThemAndNoneIsDroppedInSilence) {
  test::Client client;
  // %FF decodes to a single byte that is not valid UTF-8, so no code can be read from it.
  client.Start(L"orvane://page/inmeeting?meeting_code=%FF");
  client.user.WaitUntilShown(Text(L"There is no meeting with this ID."));
  client.user.Click(Text(L"OK"));
  client.user.WaitUntilGone(Text(L"There is no meeting with this ID."));

  // Both %20 and + stand for a space, so the code reads "100 200 300" and has to match the
  // ordinary one without its gaps. The sign-in address inside the from value must not decide what
  // kind of link this is.
  client.HandOff(L"ORVANE://page/inmeeting?from=orvane://auth/sso&meeting_code=100%20200+300");
  client.user.Fill("NickNameEdit", L"Grace\n");
  WaitUntilInMeeting(client.user);
  EXPECT_EQ(World::Get<Meeting>().info().code, MeetingDirectory::kOrdinaryCode);
}

TEST(MeetingJourney, AGuestsSecondLinkReplacesTheFirstAndAsksForThePassword) {
  test::Client client;
  client.Start(LaunchUrl(MeetingDirectory::kOrdinaryCode));
  client.user.WaitUntilShown("NickNameEdit");
  // Arrives while the first link still waits for a name; the password prompt shows that the second
  // one has taken over.
  client.HandOff(LaunchUrl(MeetingDirectory::kPasswordCode));

  client.user.Fill("PasswordEdit", L"1111\n");
  client.user.WaitForText("PasswordErrorStatic", L"Wrong password. Try again.");
  client.user.Fill("PasswordEdit", L"2468\n");
  WaitUntilInMeeting(client.user);
  EXPECT_FALSE(client.user.IsShown("PasswordEdit"));
  // Looked up after the join has succeeded, so the log covers both attempts. The password must not
  // appear there as a quoted value.
  EXPECT_EQ(client.world.ReadLog().find("\"2468\""), std::string::npos);
}

TEST(MeetingJourney, ASignedInUserGetsThePasswordDialog) {
  test::Client client;
  SignIn();
  client.Start();
  client.HandOff(LaunchUrl(MeetingDirectory::kPasswordCode));
  // Giving up at the password leads home and must leave nothing that hinders the same link a
  // moment later.
  client.user.Click("NegativeButton");
  WaitUntilHome(client.user);

  client.HandOff(LaunchUrl(MeetingDirectory::kPasswordCode));
  client.user.Fill("PasswordEdit", L"1111\n");
  client.user.WaitUntilShown("PasswordErrorStatic");
  client.user.Fill("PasswordEdit", L"2468\n");
  WaitUntilInMeeting(client.user);
}

TEST(MeetingJourney, ALinkThatLeadsNowhereSaysWhy) {
  test::Client client;
  client.Start(LaunchUrl("999999999"));
  client.user.WaitForText("Content", L"There is no meeting with this ID.");
  client.user.Click(Text(L"OK"));
  // Even a client started by nothing but a failed link has to end up with its main window open.
  WaitUntilHome(client.user);
}

TEST(MeetingJourney, ALinkDoesNotPullTheUserOutOfAMeeting) {
  test::MeetingClient client;
  client.HandOff(LaunchUrl(MeetingDirectory::kLargeCode));
  client.user.WaitUntilShown(Text(L"You are already in a meeting."));
  EXPECT_EQ(client.meeting.info().code, MeetingDirectory::kOrdinaryCode);
}

TEST(MeetingJourney, TheWaitingRoomLeadsInWithTheChoicesMadeThere) {
  test::MeetingClient client(MeetingDirectory::kWaitingRoomCode);
  EXPECT_EQ(client.user.TextOf("content_theme"), L"Interview: product designer");
  // The camera is switched on while still waiting, and the choice must survive the change of
  // windows on admission.
  client.user.Click("VideoSwitch");
  client.meeting.AdmitMe();
  WaitUntilInMeeting(client.user);
  EXPECT_TRUE(client.meeting.roster.me().camera_on);

  client.meeting.SendMeToWaitingRoom();
  client.user.Click("LeaveWaitingRoom");
  WaitUntilHome(client.user);
}

TEST(MeetingJourney, TheSecondWindowShowsTheOtherLayoutUntilItIsClosed) {
  test::MeetingClient client(MeetingDirectory::kSharedScreenCode);
  client.meeting.window.Set(&demo::WindowState::has_secondary, true);
  client.user.WaitUntilShown("InMeetingSecondaryWnd/gridVideoView");
  // Clearing the share swaps the two windows' layouts: the grid moves to the main window and the
  // single video to the second.
  client.meeting.share.Set({});
  client.user.WaitUntilShown("InMeetingWnd/gridVideoView");
  client.user.WaitUntilShown("InMeetingSecondaryWnd/videoView");

  client.user.Click("InMeetingSecondaryWnd/closebutton");
  client.user.WaitUntilGone("InMeetingSecondaryWnd");
  EXPECT_TRUE(client.meeting.in_meeting());
}

// Each window goes into full screen and out of it by itself, by its button or by Escape.
TEST(MeetingJourney, TheSecondWindowLeavesFullScreenAsItEntersIt) {
  test::MeetingClient client;
  test::Driver& user = client.user;
  client.meeting.window.Set(&demo::WindowState::has_secondary, true);
  const auto second = user.Find<IHVWin>("InMeetingSecondaryWnd");
  user.WaitUntilShown("InMeetingSecondaryWnd/fullScreenButton");
  const RECT normal = second->GetScreenRect();
  const RECT monitor = hv::helper::GetMonitorInfoOfWindow(second->GetHwnd()).rcMonitor;
  const RECT main_window = user.Find("InMeetingWnd")->GetScreenRect();
  // Makes a condition for WaitUntil. The expected rectangle is copied into it, because the
  // condition is used after has_rect has returned; second is only referred to, and lives as long
  // as the test.
  const auto has_rect = [&](const RECT& expected) {
    return [&, expected] {
      const RECT rect = second->GetScreenRect();
      return EqualRect(&rect, &expected) != FALSE;
    };
  };

  // Both rounds enter by the button and differ in the way out. The first must end at the normal
  // rectangle, from which the second then starts.
  for (const bool by_escape : {false, true}) {
    SCOPED_TRACE(by_escape ? "Escape" : "the button");
    user.Click("InMeetingSecondaryWnd/fullScreenButton");
    EXPECT_TRUE(user.WaitUntil(has_rect(monitor)));
    EXPECT_FALSE(user.IsShown("InMeetingSecondaryWnd/titleView"));
    if (by_escape) {
      user.Press(VK_ESCAPE);
    } else {
      user.Click("InMeetingSecondaryWnd/fullScreenButton");
    }
    EXPECT_TRUE(user.WaitUntil(has_rect(normal)));
    EXPECT_TRUE(user.IsShown("InMeetingSecondaryWnd/titleView"));
  }
  EXPECT_FALSE(client.meeting.window->full_screen) << "The main window's is its own";
  EXPECT_EQ(user.Find("InMeetingWnd")->GetScreenRect(), main_window);
}

TEST(MeetingJourney, TheHostEndsTheMeetingWhileTheUserIsAskedToLeave) {
  test::MeetingClient client(MeetingDirectory::kSharedScreenCode);
  client.meeting.RequestLeave();
  client.user.WaitUntilShown(Text(L"Leave the meeting?"));
  // The host's ending overtakes the open question. That question must vanish along with the
  // meeting, while the notice comes up over the main window.
  client.meeting.Leave(Meeting::Ending::kEndedByHost);
  WaitUntilHome(client.user);
  client.user.WaitUntilShown(Text(L"The host has ended the meeting."));
  EXPECT_FALSE(client.user.IsShown(Text(L"Leave the meeting?")));
}

TEST(MeetingJourney, TheUserCanLeaveWhileSharingOrMinimised) {
  test::MeetingClient client;
  // Naming the user's own member as the sharer hides the meeting window, so the question about
  // leaving has to appear without it.
  client.meeting.share.Set({.member_id = client.meeting.roster.me().id});
  client.user.WaitUntilGone("InMeetingWnd");
  client.meeting.RequestLeave();
  client.user.Click("positiveButton");
  WaitUntilHome(client.user);
  EXPECT_FALSE(client.user.IsShown("ShareScreenToolBarWnd"));

  client.Join(MeetingDirectory::kOrdinaryCode);
  client.user.Click("InMeetingWnd/minimizebutton");
  client.meeting.RequestLeave();
  client.user.Click("positiveButton");
  WaitUntilHome(client.user);
}

TEST(MeetingJourney, LeavingInAnyStateAndJoiningAtOnceLeavesNothingBehind) {
  test::MeetingClient client;
  Meeting& meeting = client.meeting;
  // The baseline is taken once, with a meeting open. Each round ends in an equal meeting, so both
  // counts must match exactly; a view left behind in one round would show as one too many in that
  // round and in those after it.
  const size_t views = framework::ViewIdentity::LiveViews().size();
  const size_t windows = hv::inspect::GetWindows().size();
  const std::function<void()> kStates[] = {
      [&] { client.user.Click("InMeetingWnd/maximizebutton"); },
      [&] { client.user.Click("InMeetingWnd/minimizebutton"); },
      [&] { meeting.share.Set({.member_id = meeting.roster.me().id}); },
      [&] { meeting.window.Set(&demo::WindowState::has_secondary, true); },
      [&] { meeting.SendMeToWaitingRoom(); },
      [&] { meeting.RequestLeave(); },
  };
  for (const auto& enter_state : kStates) {
    enter_state();
    // Lets the state take hold before leaving; otherwise the meeting might end before the windows
    // in question had been built.
    client.user.RunUntilIdle();
    meeting.Leave();
    // Joins without waiting for home, so the old meeting's clearing up and the new one's opening
    // may overlap.
    client.Join(MeetingDirectory::kOrdinaryCode);
    WaitUntilInMeeting(client.user);
    EXPECT_EQ(framework::ViewIdentity::LiveViews().size(), views);
    EXPECT_EQ(hv::inspect::GetWindows().size(), windows);
  }
}

// Closed from the task bar while minimised, the window asks first: the question comes up where the
// user sees it, and not where the window lay before it was minimised.
TEST(MeetingJourney, AQuestionOverTheMinimisedWindowComesUpInTheMiddleOfTheScreen) {
  test::MeetingClient client;
  const hv::Ref<IHVFrame> window = client.user.Find("InMeetingWnd");
  client.user.Drag("InMeetingWnd/meetingTitle", {-300, -150});
  const POINT middle = hv::CenterOf(hv::helper::GetWorkAreaOfWindow(window));
  // Makes sure the drag has worked: with the window still near the middle, a question centred on
  // it would pass as centred on the screen.
  ASSERT_GT(std::abs(hv::CenterOf(window->GetScreenRect()).x - middle.x), 200);
  client.user.Click("InMeetingWnd/minimizebutton");
  client.user.WaitUntil([&] { return IsIconic(window->GetHwnd()) != 0; });

  // The message that the Close entry of a window's system menu gives. It is posted, so the test
  // goes on while the question is open.
  PostMessageW(window->GetHwnd(), WM_SYSCOMMAND, SC_CLOSE, 0);
  client.user.WaitUntilShown(Text(L"Leave the meeting?"));
  const POINT question = hv::CenterOf(client.user.Find("ThreeStatesDialog")->GetScreenRect());
  // One pixel is allowed for halving odd sizes. A dialog 301 high in a work area of 1040 starts at
  // 369, and its centre rounds down to 519 where the middle is 520.
  EXPECT_LE(std::abs(question.x - middle.x), 1);
  EXPECT_LE(std::abs(question.y - middle.y), 1);
  client.user.Click("positiveButton");
  WaitUntilHome(client.user);
}

}  // namespace
