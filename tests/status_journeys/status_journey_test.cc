/*
 * Plays a user's way through what surrounds a running meeting: the time and its card, the hover
 * bubbles, full screen, the layout menu, members without video, and raised hands. Each test builds
 * its own QuietMeeting and changes it either through the driver, as a user would, or directly
 * through roster, share and toolbar state. The outcome is then read from the shown elements, and
 * in places from the meeting's own state where a label alone would not tell.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <ctime>
#include <cwchar>

#include "basalt/timer.h"
#include "demo/account/account.h"
#include "demo/home/calendar.h"
#include "demo/meeting/toolbar_visibility.h"
#include "hv/button.h"
#include "quiet_meeting.h"

namespace {

using test::Text;

// Gives the horizontal centre alone, so a badge can be compared with its button whatever their
// heights on the screen are.
int CenterOf(test::Driver& user, const test::Target& target) {
  return hv::CenterOf(user.Find(target)->GetScreenRect()).x;
}

TEST(StatusJourney, CountsTheTimeAndShowsTheCards) {
  QuietMeeting client;
  test::Driver& user = client.user;
  const basalt::ManualClock clock;
  // As the calendar plans the meeting, give or take the second in which the card reckons it, and
  // no longer than a free account's meeting may last.
  const std::time_t now = std::time(nullptr);
  const demo::Appointment* planned =
      demo::World::Get<demo::Calendar>().Next(client.meeting.info().code, now);
  // The end time is read through this pointer, and the free meeting limit counts only for a
  // personal account, so both must hold before anything is reckoned.
  ASSERT_TRUE(planned);
  ASSERT_EQ(demo::World::Get<demo::Account>().identity(), demo::Account::Identity::kPersonal);
  const std::time_t end = std::min(planned->end, now + 60 * demo::Account::kFreeMeetingMinutes);
  // Two minutes are taken off because the meeting is moved on to 2:05 below. With an end 2400 s
  // away this gives 40 - 2 = 38, while 2400 - 125 = 2275 s are really left, or 37.9 minutes; a
  // card that says 37 or 38 is within the tolerance of 1.
  const int64_t expected = (end - now) / 60 - 2;
  // Joining has already used some meeting time, so only the rest is added: after 1'500 ms, another
  // 123'500 ms lead to 125 s, which reads 02:05.
  user.Advance(125'000 - static_cast<int>(client.meeting.elapsed_ms()));
  user.WaitForText("timeTitleStatic", L"02:05");
  const auto minutes_left = [&] {
    // wcstol stops at the first character that is no digit, so the words after the number do not
    // matter.
    return std::wcstol(user.TextOf("statusPanel/title").c_str(), nullptr, 10);
  };
  const int64_t left = minutes_left();
  EXPECT_NEAR(left, expected, 1);

  user.Click(Text(L"Extend"));
  // The match is exact, so it relies on no minute running out between the reading of `left` and
  // this one.
  user.WaitUntil([&] { return minutes_left() == left + 30; });
  user.Click("statusPanel/close");
  user.WaitUntilGone("statusPanel/title");
  user.Click("statusPanel/icon");
  user.WaitUntilShown("statusPanel/title");
}

TEST(StatusJourney, BubblesFollowThePointer) {
  QuietMeeting client;
  test::Driver& user = client.user;
  user.Hover("networkQualityIcon");
  user.WaitUntilShown(Text(L"28 ms"));
  // The pointer stays on the icon, so the open bubble itself has to take up the new value.
  client.roster.SetNetworkQuality(client.roster.me().id, demo::NetworkQuality::kBad);
  user.WaitUntilShown(Text(L"620 ms"));

  user.Hover("meetingInfoIcon");
  user.WaitUntilGone(Text(L"620 ms"));
  // The pointer moves onto the bubble, which must hold it open; the two seconds give a delayed
  // closing time to show itself before the check.
  user.Hover(Text(L"100 200 300"));
  user.Advance(2000);
  EXPECT_TRUE(user.IsShown(Text(L"100 200 300")));
  user.MoveAway();
  user.WaitUntilGone(Text(L"100 200 300"));

  user.Click("TipsButton");
  user.WaitUntilShown(Text(L"Point here for the meeting code and the invitation link"));
}

TEST(StatusJourney, FullScreenShowsTheTitleInTheBar) {
  QuietMeeting client;
  client.user.Click("fullScreenButton");
  EXPECT_TRUE(client.meeting.window->full_screen);
  client.user.WaitUntilShown("toolbarTopTitle");
  client.user.Press(VK_ESCAPE);
  client.user.WaitUntilGone("toolbarTopTitle");
  // Full screen was left by key, not by the button, so the button's toggle has to follow by
  // itself.
  EXPECT_FALSE(client.user.Find<IHVButton>("fullScreenButton")->IsToggled());
}

TEST(StatusJourney, SwitchesBetweenLayouts) {
  QuietMeeting client({"member-0"});
  test::Driver& user = client.user;
  user.Click("switchLayoutButton");
  user.Click(Text(L"Others at the side"));
  user.WaitUntilGone("SwitchLayoutWnd");
  user.WaitForText("switchLayoutButton", L"Presenter");
  user.WaitUntilShown("videoDockPanel");
  // The button's label does not name the side, so the strip is read from the layout.
  EXPECT_EQ(client.meeting.layout->strip, demo::Layout::Strip::kRight);

  user.Click("switchLayoutButton");
  // This choice is reached through the menu's next button.
  user.Click("SwitchLayoutWnd/nextButton");
  user.Click(Text(L"Lecture"));
  user.WaitForText("switchLayoutButton", L"Lecture");
  user.WaitUntilShown("VideoGridView");

  user.Click("switchLayoutButton");
  user.WaitUntilShown("customFrame/selectedIcon");
  user.Click(Text(L"Up to 25"));
  // The label says Grid and not how many tiles, so the number chosen is checked in the layout.
  user.WaitForText("switchLayoutButton", L"Grid");
  EXPECT_EQ(client.meeting.layout->tiles_per_page, 25);
}

TEST(StatusJourney, HidesAndShowsMembersWithoutVideo) {
  QuietMeeting client({"member-0"});
  test::Driver& user = client.user;
  user.WaitUntilShown(Text(L"Daniel Okafor"));
  user.Click(Text(L"5 without video"));
  user.Click("ShowNonMembersBtn");
  user.WaitUntilGone(Text(L"Daniel Okafor"));

  user.Click("nonVideoMemberButton");
  // One button both hides and shows, so its label is checked first: the next click must be the one
  // that shows.
  user.WaitForText("ShowNonMembersBtnStatic", L"Show members without video");
  user.Click("ShowNonMembersBtn");
  user.WaitUntilShown(Text(L"Daniel Okafor"));
}

TEST(StatusJourney, AudioOnlyLayoutOutlinesTheSpeakerEachTimeItComes) {
  QuietMeeting client({"member-0"});
  test::Driver& user = client.user;
  client.roster.SetMic("member-1", true);
  // The second round finds an outline or a speaker's name left over from the first.
  for (int round = 0; round < 2; ++round) {
    client.roster.SetCamera("member-0", false);
    user.WaitUntilShown("audioTableView");
    EXPECT_FALSE(user.IsShown("hightlight"));
    client.roster.SetSpeakingLevel("member-1", 60);
    user.WaitForText("SpeakingMembersStatic", L"Speaking: Daniel Okafor");
    // The outline need only enclose the middle of the name, so its exact size is left open.
    EXPECT_TRUE(hv::Contains(user.Find("hightlight")->GetScreenRect(),
                             hv::CenterOf(user.Find(Text(L"Daniel Okafor"))->GetScreenRect())));

    client.roster.SetCamera("member-0", true);
    // The speaking level is still 60 here, so the frame must go because the layout changes, not
    // because of silence. The level drops only afterwards, which lets the next round start without
    // an outline.
    EXPECT_FALSE(user.IsShown("SpeakingMembersFrame"));
    client.roster.SetSpeakingLevel("member-1", 0);
  }
}

TEST(StatusJourney, HostAnswersRaisedHands) {
  QuietMeeting client;
  test::Driver& user = client.user;
  // With the microphones off at first, those found on at the end were switched on by the host's
  // answers.
  for (const char* id : {"member-1", "member-2", "member-3"}) {
    client.roster.SetMic(id, false);
    client.roster.SetHandRaised(id, true);
  }
  user.WaitForText("handsupButton", L"3");
  EXPECT_NEAR(CenterOf(user, "handsupButton"), CenterOf(user, "memberButton"), 1);
  user.Click("handsupButton");

  user.Click("acceptButton");
  user.WaitForText("handsupButton", L"2");
  user.Click("rejectButton");
  user.WaitForText("handsupButton", L"1");
  user.Click("rejectAllButton");
  user.WaitUntilGone("handsupButton");
  user.WaitUntilShown("NoUserTextStatic");
  // One hand is accepted, one rejected and the last rejected with the rest, so one microphone in
  // three may be on. Counting them avoids relying on the order in which the hands are listed.
  int unmuted = 0;
  for (const char* id : {"member-1", "member-2", "member-3"})
    unmuted += client.roster.Find(id)->mic_on;
  EXPECT_EQ(unmuted, 1);

  client.meeting.Leave();
  user.WaitUntilGone("handsupControlWnd");
}

TEST(StatusJourney, BadgeMovesToTheShareToolbarAndBack) {
  QuietMeeting client;
  test::Driver& user = client.user;
  client.roster.SetHandRaised("member-1", true);
  client.meeting.share.Set({.member_id = client.roster.me().id});
  EXPECT_NEAR(CenterOf(user, "handsupButtonTop"), CenterOf(user, "memberButtonTop"), 1);
  auto& toolbars = demo::World::Get<demo::ToolbarVisibility>();
  // Hiding and showing the toolbars checks that the badge finds its place over the button again.
  toolbars.hidden.Set(true);
  user.WaitUntilGone("handsupButtonTop");
  toolbars.hidden.Set(false);
  EXPECT_NEAR(CenterOf(user, "handsupButtonTop"), CenterOf(user, "memberButtonTop"), 1);
  client.meeting.share.Set({});
  EXPECT_NEAR(CenterOf(user, "handsupButton"), CenterOf(user, "memberButton"), 1);
}

}  // namespace
