#include <gtest/gtest.h>

#include <algorithm>

#include "basalt/strings.h"
#include "basalt/timer.h"
#include "demo/chat/chat.h"
#include "demo/core/model.h"
#include "demo/core/text.h"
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

// A visitor knocks while the host has a menu open: the notice slides in beside it, the menu stays
// open until the host chooses, and the choice lands.
void ExpectAKnockToLeaveTheMenuOpen(test::MeetingClient& client,
                                    const std::function<void()>& open_menu,
                                    const test::Target& entry,
                                    const std::function<bool()>& chosen) {
  test::Driver& user = client.user;
  open_menu();
  user.WaitUntilShown(entry);
  client.meeting.Arrive(demo::MakeColleague(30));
  user.WaitUntilShown("ShowWaitingRoomBtn");
  user.Advance(2'000);  // The slide is over.
  EXPECT_TRUE(user.IsShown(entry)) << "the notice took the menu away";
  user.Click(entry);
  EXPECT_TRUE(user.WaitUntil(chosen));
  user.WaitUntilGone(entry);
  EXPECT_TRUE(user.IsShown("ShowWaitingRoomBtn"));
}

TEST(WaitingRoomJourney, AKnockLeavesTheToolbarsMenuOpen) {
  const basalt::ManualClock clock;
  test::MeetingClient client;
  ExpectAKnockToLeaveTheMenuOpen(
      client, [&] { client.user.Click("moreButton"); }, test::Text(L"Interpretation\u2026"),
      [&] { return client.user.IsShown("SimultaneousWnd"); });
}

TEST(WaitingRoomJourney, AKnockLeavesTheChatsPermissionsOpen) {
  const basalt::ManualClock clock;
  test::MeetingClient client;
  const auto& permission = demo::World::Get<demo::Chat>().permission;
  ExpectAKnockToLeaveTheMenuOpen(
      client,
      [&] {
        client.user.Click("chatButton");
        client.user.Advance(1'000);  // The panel has given its input the keyboard.
        client.user.Click("ChatPanel/ChatAuthorityBtn");
      },
      test::Text(basalt::ToWide(demo::Text("IDS_DEMO_CHAT_PERMISSION_OFF"))),
      [&] { return *permission == demo::ChatPermission::kOff; });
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

// Beside the docked chat the list keeps its least height, and shows whole rows in it.
TEST(WaitingTabGallery, TheWaitingTabAboveTheDockedChat) {
  test::MeetingClient client;
  test::Driver& user = client.user;
  for (const int colleague : {30, 31, 32, 33}) {
    client.meeting.Arrive(demo::MakeColleague(colleague));
  }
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
  EXPECT_LT(list.bottom - list.top, 4 * (row.bottom - row.top)) << "the window leaves less room";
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

namespace {

// A knock while the invite window lies over the meeting: the notice takes the monitor's corner
// instead of covering the window's own close button.
TEST(WaitingNoticeGallery, AKnockLeavesTheInviteWindowUncovered) {
  const basalt::ManualClock clock;
  test::MeetingClient client;
  test::Driver& user = client.user;
  user.Click("inviteButton");
  user.WaitUntilShown("InviteWnd");
  client.meeting.Arrive(demo::MakeColleague(30));
  user.WaitUntilShown("ShowWaitingRoomBtn");
  user.Advance(2'000);  // The slide is over.
  user.MoveAway();
  user.Shoot("waiting_notice_beside_invite");
  RECT overlap;
  const RECT notice = user.Find("waitingMemberNotifyFrame")->GetScreenRect();
  const RECT invite = user.Find("InviteWnd")->GetScreenRect();
  EXPECT_FALSE(IntersectRect(&overlap, &notice, &invite));
  user.Click("InviteWnd/closebutton");
  user.WaitUntilGone("InviteWnd");
  user.Click("ShowWaitingRoomBtn");
  user.WaitUntilShown("waitingMemberListView/nickName");
}

// The notice is a window of its own: F6 takes the keyboard there, on "See who", and back; Escape
// closes it and gives the keyboard back to the meeting; Enter on "See who" opens the waiting room.
TEST(WaitingRoomJourney, F6TakesTheKeyboardToTheNotice) {
  const basalt::ManualClock clock;
  test::MeetingClient client;
  test::Driver& user = client.user;
  const HWND meeting = user.Find<IHVWin>("InMeetingWnd")->GetHwnd();
  client.meeting.Arrive(demo::MakeColleague(30));
  const auto see_who = user.WaitUntilShown("ShowWaitingRoomBtn");
  user.Advance(2'000);  // The slide is over.
  EXPECT_EQ(GetActiveWindow(), meeting) << "The notice takes no keyboard by itself";

  user.Press(VK_F6);
  EXPECT_TRUE(see_who->HasFocus());
  user.Press(VK_F6);
  EXPECT_EQ(GetActiveWindow(), meeting);

  user.Press(VK_F6);
  user.Press(VK_ESCAPE);
  user.WaitUntilGone("ShowWaitingRoomBtn");
  EXPECT_EQ(GetActiveWindow(), meeting);

  client.meeting.Arrive(demo::MakeColleague(31));
  user.WaitUntilShown("ShowWaitingRoomBtn");
  user.Advance(2'000);
  user.Press(VK_F6);
  user.Press(VK_RETURN);
  user.WaitUntilShown("InMeetingWnd/waitingMemberViewFrame");
}

}  // namespace
