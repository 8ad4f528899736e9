#include <gtest/gtest.h>

#include "demo/meeting/member.h"
#include "hv/window.h"
#include "support/client/meeting_client.h"
#include "support/gui/screenshots.h"

namespace {

using demo::MeetingDirectory;

// The host searches the panel while people come and go, and returns to the tabs.
TEST(MembersJourney, TheHostSearchesWhileMembersComeAndGo) {
  test::MeetingClient client;
  client.meeting.security.Set(&demo::Security::waiting_room, true);
  client.user.Click("memberButton");
  client.user.WaitUntilShown("memberViewFrame");
  client.user.Click("waitingMemberTabBtn");
  client.user.WaitUntilShown("NoWaitingMembersStatic");

  client.user.Click("SearchEdit");
  client.user.Type(L"o");
  client.user.WaitUntilShown("inMeetingMemberSearchFrame/MoreBtn");
  client.user.Click("inMeetingMemberSearchFrame/MoreBtn");
  client.user.WaitForText("inMeetingMemberSearchFrame/MoreBtn",
                          test::InRunLanguage(L"Show less", L"收起"));

  demo::Member visitor = demo::MakeColleague(40);
  visitor.name = "Olga Moss";
  client.meeting.Arrive(visitor);
  client.user.WaitUntilShown("WaitingMemberSearchFrame");
  client.meeting.roster.Remove("member-1");

  client.user.Click("SearchEdit");
  client.user.Type(L"zzz");
  client.user.WaitUntilShown("NotFoundStatic");
  client.user.Click("ClearBtn");
  client.user.WaitUntilShown("memberSwitchPanel");
  // The tab that was in front before the search.
  client.user.WaitUntilShown("waitingMemberViewFrame");
  EXPECT_FALSE(client.user.IsShown("NotFoundStatic"));
}

TEST(MembersGallery, Panel) {
  test::MeetingClient client;
  client.meeting.security.Set(&demo::Security::waiting_room, true);
  client.meeting.Arrive(demo::MakeColleague(30));
  client.meeting.security.Set(&demo::Security::locked, true);
  client.meeting.roster.SetMic("member-1", true);
  client.meeting.roster.SetSpeakingLevel("member-1", 60);
  client.meeting.roster.SetHandRaised("member-3", true);
  client.user.Click("memberButton");
  client.user.WaitUntilShown("memberViewFrame");
  client.user.MoveAway();
  client.user.Shoot("members_panel");

  client.user.Click("SearchEdit");
  client.user.Type(L"a");
  client.user.WaitUntilShown("inMeetingMemberSearchFrame");
  client.user.MoveAway();
  client.user.Shoot("members_search");

  client.user.Type(L"zzz");
  client.user.WaitUntilShown("NotFoundStatic");
  client.user.Shoot("members_not_found");
}

// At the meeting window's smallest size, both sections of a search and their more buttons. The
// visitors' names hold the letter searched for, in either language.
TEST(MembersGallery, SmallestWindow) {
  test::MeetingClient client;
  client.meeting.security.Set(&demo::Security::waiting_room, true);
  for (const int colleague : {31, 33, 34, 37})
    client.meeting.Arrive(demo::MakeColleague(colleague));
  client.user.Click("memberButton");
  client.user.WaitUntilShown("memberViewFrame");
  client.user.Find<IHVWin>("InMeetingWnd")->SetSize({1, 1});
  client.user.RunUntilIdle();
  client.user.Click("SearchEdit");
  client.user.Type(L"r");
  client.user.WaitUntilShown("WaitingMemberSearchFrame/MoreBtn");
  client.user.MoveAway();
  client.user.Shoot("members_search_smallest");
}

TEST(MembersGallery, LargeMeeting) {
  test::MeetingClient client(MeetingDirectory::kLargeCode);
  client.user.Click("memberButton");
  client.user.WaitUntilShown("memberViewFrame");
  client.user.MoveAway();
  client.user.Shoot("members_large_meeting");
}

}  // namespace
