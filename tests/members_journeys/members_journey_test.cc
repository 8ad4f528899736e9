#include <gtest/gtest.h>

#include "demo/meeting/member.h"
#include "hv/window.h"
#include "support/client/meeting_client.h"
#include "support/gui/screenshots.h"
#include "uikit/control/ov_list_view.h"
#include "util/text.h"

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

// The pointer rests on a row's More while people start and stop speaking and raise and lower
// their hands: the row under it holds still, with its member, and the click opens that member's
// menu. The new order applies once the pointer leaves the list.
TEST(MembersJourney, TheRowUnderAStillPointerHoldsStillAsPeopleSpeakAndRaiseHands) {
  test::MeetingClient client;
  demo::Roster& roster = client.meeting.roster;
  client.user.Click("memberButton");
  client.user.WaitUntilShown("memberViewFrame");
  const hv::Ref<IOVListView> list = client.user.Find<IOVListView>("memberListView");
  const auto row = [&](int index) { return hv::Ref<IHVFrame>(list->GetVisibleItem(index)); };
  const auto name_in = [&](int index) {
    return client.user.TextOf(row(index)->FindChild(L"infoStatic"));
  };
  const auto id_of = [&](const std::wstring& name) {
    for (const demo::Member& member : roster.members()) {
      if (util::Utf8ToUtf16(member.name) == name) return member.id;
    }
    return std::string();
  };
  const int last = static_cast<int>(roster.members().size()) - 1;
  const std::wstring name = name_in(last);
  const std::string raiser = id_of(name);
  const std::string speaker = id_of(name_in(last - 1));
  client.user.Hover(row(last));
  client.user.Hover(row(last)->FindChild(L"moreActionBtn"));
  const RECT place = row(last)->GetScreenRect();

  roster.SetMic(speaker, true);
  for (int turn = 0; turn < 4; ++turn) {
    SCOPED_TRACE(turn);
    roster.SetSpeakingLevel(speaker, turn % 2 == 0 ? 60 : 0);
    roster.SetHandRaised(raiser, turn % 2 == 0);
    client.user.RunUntilIdle();
    EXPECT_EQ(row(last)->GetScreenRect(), place);
    EXPECT_EQ(name_in(last), name);
  }
  roster.SetHandRaised(raiser, true);
  client.user.Click(row(last)->FindChild(L"moreActionBtn"));
  client.user.Click(test::Text(test::InRunLanguage(L"Rename", L"改名")));
  client.user.WaitUntilShown("NickNameEdit");
  EXPECT_EQ(client.user.TextOf("NickNameEdit"), name);
  client.user.Press(VK_ESCAPE);
  client.user.WaitUntilGone("NickNameEdit");

  // Away from the list, the raised hand takes its place above those who only listen.
  client.user.MoveAway();
  client.user.WaitUntil([&] { return name_in(last) != name; });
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
