#include <gtest/gtest.h>

#include <algorithm>

#include "demo/core/model.h"
#include "demo/meeting/dock_state.h"
#include "demo/meeting/waiting_room_operations.h"
#include "hv/window.h"
#include "support/client/meeting_client.h"
#include "util/text.h"

namespace {

// The host lets one visitor in and turns another away, while a third knocks.
TEST(WaitingRoomJourney, TheHostLetsOneInAndTurnsOneAway) {
  test::MeetingClient client;
  test::Driver& user = client.user;
  demo::Meeting& meeting = client.meeting;
  const demo::Member guest = demo::MakeColleague(30);
  const demo::Member stranger = demo::MakeColleague(31);
  meeting.Arrive(guest);

  user.Click("memberButton");
  user.Click("waitingMemberTabBtn");
  user.WaitForText("waitingMemberListView/nickName", util::Utf8ToUtf16(guest.name));
  meeting.Arrive(stranger);
  const test::Target stranger_row = test::Text(util::Utf8ToUtf16(stranger.name));
  user.WaitUntilShown(stranger_row);

  user.Hover("waitingMemberListView/nickName");
  user.Click("waitingMemberListView/allowActionBtn");
  user.WaitUntilShown("waitingMemberListView/JoinWording");
  user.WaitUntil([&] { return meeting.roster.Find(guest.id) != nullptr; });
  user.WaitUntil([&] { return meeting.waiting_members->size() == 1; });

  // Removing asks first, and Cancel keeps the visitor waiting.
  const test::Target question =
      test::Text(L"Remove " + util::Utf8ToUtf16(stranger.name) + L" from the waiting room?");
  user.Hover(stranger_row);
  user.Click("waitingMemberListView/removeActionBtn");
  user.WaitUntilShown(question);
  user.Click("TitleContentButtonsDialog/NegativeButton");
  user.WaitUntilGone(question);
  user.Advance(demo::kServerDelayMs);
  EXPECT_EQ(meeting.waiting_members->size(), 1u);
  user.Hover(stranger_row);
  user.Click("waitingMemberListView/removeActionBtn");
  user.Click("TitleContentButtonsDialog/PositiveButton");
  user.WaitUntil([&] { return meeting.waiting_members->empty(); });
  EXPECT_EQ(meeting.roster.Find(stranger.id), nullptr);
  user.WaitUntilShown("NoWaitingMembersStatic");

  // The one let in is a member now, with a tile of their own.
  user.Click("inMeetingTabBtn");
  user.WaitUntilShown(test::Text(util::Utf8ToUtf16(guest.name)));
}

TEST(WaitingRoomJourney, AVisitorFoundBySearchIsLetInFromTheResults) {
  test::MeetingClient client;
  test::Driver& user = client.user;
  const demo::Member guest = demo::MakeColleague(30);
  client.meeting.Arrive(guest);
  client.meeting.Arrive(demo::MakeColleague(31));

  user.Click("memberButton");
  user.Fill("SearchEdit", util::Utf8ToUtf16(guest.name.substr(0, 4)));
  const std::string results = "WaitingMemberSearchFrame/waitingMemberListView/";
  user.WaitForText(results + "nickName", util::Utf8ToUtf16(guest.name));
  user.Hover(results + "nickName");
  user.Click(results + "allowActionBtn");
  user.WaitUntil([&] { return client.meeting.roster.Find(guest.id) != nullptr; });
}

TEST(WaitingTabGallery, TheWaitingTabOfTheDockedPanel) {
  test::MeetingClient client;
  test::Driver& user = client.user;
  for (const int colleague : {30, 31, 32}) client.meeting.Arrive(demo::MakeColleague(colleague));
  user.Click("memberButton");
  user.Click("waitingMemberTabBtn");
  user.Hover("waitingMemberListView/nickName");
  user.Click("waitingMemberListView/allowActionBtn");
  user.WaitUntilShown("waitingMemberListView/JoinWording");
  user.MoveAway();
  user.Shoot("waiting_tab_docked");
}

// Beside the docked chat the list has half the dock's height, and shows whole rows in it.
TEST(WaitingTabGallery, TheWaitingTabAboveTheDockedChat) {
  test::MeetingClient client;
  test::Driver& user = client.user;
  for (const int colleague : {30, 31, 32}) client.meeting.Arrive(demo::MakeColleague(colleague));
  user.Find<IHVWin>("InMeetingWnd")->SetSize({960, 640});
  user.Click("memberButton");
  user.Click("waitingMemberTabBtn");
  user.Click("chatButton");
  user.WaitUntilShown("containerBottom");
  user.MoveAway();
  user.Shoot("waiting_tab_above_chat");
  const RECT list = user.Find("waitingMemberListView")->GetScreenRect();
  const RECT row = user.Find("waitingMemberListView/WaitingMemberViewItem")->GetScreenRect();
  EXPECT_EQ((list.bottom - list.top) % (row.bottom - row.top), 0) << "a row is cut at the foot";
  EXPECT_LT(list.bottom - list.top, 3 * (row.bottom - row.top)) << "the window leaves less room";
}

TEST(WaitingTabGallery, TheMoreMenuOfTheFloatingPanel) {
  test::MeetingClient client;
  test::Driver& user = client.user;
  for (const int colleague : {30, 31}) client.meeting.Arrive(demo::MakeColleague(colleague));
  demo::World::Get<demo::DockState>().OpenMembers(demo::DockState::MembersTab::kWaitingRoom);
  demo::World::Get<demo::DockState>().PopOut(demo::DockState::Panel::kMembers);
  user.Hover("waitingMemberListView/nickName");
  user.Click("waitingMemberListView/moreItemBtn");
  user.WaitUntilShown("actionMoreMenuItem");
  user.Shoot("waiting_tab_floating_menu");
}

}  // namespace
