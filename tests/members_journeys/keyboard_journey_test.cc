#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "demo/meeting/member.h"
#include "hv/text.h"
#include "support/client/meeting_client.h"
#include "uikit/control/ov_list_view.h"
#include "uikit/element/event_listener_helper.h"
#include "util/text.h"

namespace {

// The member panel as a list of the system: Tab reaches the rows and the controls of the chosen
// one, the arrows choose, the context-menu key opens the chosen row's menu, Enter presses.
class MembersKeyboardJourney : public testing::Test {
 protected:
  MembersKeyboardJourney() {
    client_.meeting.security.Set(&demo::Security::waiting_room, true);
    user_.Click("memberButton");
    user_.WaitUntilShown("memberViewFrame");
  }

  // Tab from the search edit until `target` has the keyboard, in no more than `most` steps.
  void TabTo(const test::Target& target, int most) {
    user_.Click("SearchEdit");
    for (int step = 0; step < most && !HasFocus(target); ++step) user_.Press(VK_TAB);
    ASSERT_TRUE(HasFocus(target));
  }

  bool HasFocus(const test::Target& target) {
    const hv::Ref<IHVFrame> frame = user_.Find<IHVFrame>(target);
    return frame && frame->HasFocus();
  }

  int ChosenRow(const char* list) { return user_.Find<IOVListView>(list)->GetSelectedIndex(); }

  // The name on a row of the members in the meeting.
  std::string ShownAt(int index) {
    const hv::Ref<IHVStatic> name = user_.Find<IHVStatic>(
        user_.Find<IOVListView>("memberListView")->GetVisibleItem(index)->FindChild(L"infoStatic"));
    return util::Utf16ToUtf8(name->GetText());
  }

  // Everyone talks, so that the rows keep their order until someone leaves.
  void UnmuteEveryone() {
    for (const demo::Member& member : std::vector(client_.meeting.roster.members())) {
      client_.meeting.roster.SetMic(member.id, true);
    }
  }

  // Everyone talks, and the keyboard chooses the third row; answers its index.
  int ChooseARowBelowAnother() {
    UnmuteEveryone();
    TabTo("memberListView/proxy_content_view", 6);
    user_.Press(VK_DOWN);
    user_.Press(VK_DOWN);
    return ChosenRow("memberListView");
  }

  void RemoveMemberNamed(const std::string& name) {
    client_.meeting.roster.Remove(
        std::ranges::find(client_.meeting.roster.members(), name, &demo::Member::name)->id);
  }

  // Two visitors knock; from the waiting tab, the keyboard chooses the second one's row.
  IHVFrame* ChooseTheSecondWaitingRow() {
    client_.meeting.Arrive(first_);
    client_.meeting.Arrive(second_);
    user_.Click("waitingMemberTabBtn");
    user_.WaitForText("waitingMemberListView/nickName", util::Utf8ToUtf16(first_.name));
    TabTo("waitingMemberListView/proxy_content_view", 6);
    user_.Press(VK_DOWN);
    return user_.Find<IOVListView>("waitingMemberListView")->GetVisibleItem(1);
  }

  test::MeetingClient client_;
  test::Driver& user_ = client_.user;
  const demo::Member first_ = demo::MakeColleague(30);
  const demo::Member second_ = demo::MakeColleague(31);
};

TEST_F(MembersKeyboardJourney, TabChoosesTheFirstRowAndTheArrowsMoveOn) {
  TabTo("memberListView/proxy_content_view", 6);
  EXPECT_EQ(ChosenRow("memberListView"), 0);
  // The chosen row carries the buttons, and Tab goes on to them.
  user_.WaitUntilShown("memberListView/firstActionBtn");

  user_.Press(VK_DOWN);
  user_.Press(VK_DOWN);
  EXPECT_EQ(ChosenRow("memberListView"), 2);
  user_.Press(VK_UP);
  EXPECT_EQ(ChosenRow("memberListView"), 1);

  user_.Press(VK_TAB);
  EXPECT_TRUE(HasFocus("memberListView/firstActionBtn"));
  // From a button of the row, the arrows still choose, and the keyboard comes back to the rows.
  user_.Press(VK_DOWN);
  EXPECT_EQ(ChosenRow("memberListView"), 2);
  EXPECT_TRUE(HasFocus("memberListView/proxy_content_view"));
}

// Down takes the keyboard from the search into the rows that it found, and Escape empties it;
// then Down leads into the meeting's rows.
TEST_F(MembersKeyboardJourney, DownEntersTheFoundRowsAndEscapeEmptiesTheSearch) {
  const std::string name = client_.meeting.roster.members().back().name;
  user_.Click("SearchEdit");
  user_.Type(util::Utf8ToUtf16(name.substr(0, 4)));
  user_.WaitUntilShown("inMeetingMemberSearchFrame/memberListView/infoStatic");
  user_.Press(VK_DOWN);
  EXPECT_TRUE(HasFocus("inMeetingMemberSearchFrame/memberListView/proxy_content_view"));
  EXPECT_EQ(ChosenRow("inMeetingMemberSearchFrame/memberListView"), 0);

  user_.Click("SearchEdit");
  user_.Press(VK_ESCAPE);
  EXPECT_EQ(user_.TextOf("SearchEdit"), L"");
  EXPECT_TRUE(user_.IsShown("memberViewFrame"));
  user_.WaitUntilShown("inMeetingTabBtn");

  // With the search emptied its hidden rows take nothing: Down goes on to the meeting's own.
  user_.Click("SearchEdit");
  user_.Press(VK_DOWN);
  EXPECT_TRUE(HasFocus("memberListView/proxy_content_view"));
  EXPECT_FALSE(HasFocus("SearchEdit"));
}

// Escape on a found row, of the meeting or of the waiting room, or on a button of that row, takes
// the keyboard back to the search, which keeps its text, and the row's buttons go with it; the next
// Escape empties the search. Neither Escape is the meeting window's, which would leave its full
// screen.
TEST_F(MembersKeyboardJourney, EscapeFromAFoundRowReturnsToTheSearchAndTheNextEmptiesIt) {
  demo::Member visitor = demo::MakeColleague(40);
  visitor.name = "Olga Moss";
  client_.meeting.Arrive(visitor);
  user_.Click("fullScreenButton");
  user_.WaitUntil([&] { return client_.meeting.window->full_screen; });
  struct Case {
    std::string search;
    const char* rows;
    bool on_button;
  };
  const std::string member = client_.meeting.roster.members().back().name.substr(0, 4);
  const Case kCases[] = {
      {member, "inMeetingMemberSearchFrame/memberListView/proxy_content_view", false},
      {member, "inMeetingMemberSearchFrame/memberListView/proxy_content_view", true},
      {"Olga", "WaitingMemberSearchFrame/waitingMemberListView/proxy_content_view", false},
  };
  for (const Case& c : kCases) {
    SCOPED_TRACE(c.search + (c.on_button ? " on a button" : " on the row"));
    user_.Click("SearchEdit");
    user_.Type(util::Utf8ToUtf16(c.search));
    user_.WaitUntilShown(c.rows);
    user_.Press(VK_DOWN);
    ASSERT_TRUE(HasFocus(c.rows));
    if (c.on_button) user_.Press(VK_TAB);
    user_.Press(VK_ESCAPE);
    EXPECT_TRUE(HasFocus("SearchEdit"));
    EXPECT_EQ(user_.TextOf("SearchEdit"), util::Utf8ToUtf16(c.search));
    // The buttons and the highlight that the keyboard brought to the row go with it.
    user_.WaitUntilGone("inMeetingMemberSearchFrame/moreActionBtn");
    const std::string rows = c.rows;
    const auto list = user_.Find<IOVListView>(rows.substr(0, rows.rfind('/')));
    ASSERT_TRUE(list);
    for (int index = 0; IHVFrame* row = list->GetVisibleItem(index); ++index) {
      EXPECT_EQ(row->GetBackground(), nullptr) << "row " << index;
    }
    user_.Press(VK_ESCAPE);
    EXPECT_EQ(user_.TextOf("SearchEdit"), L"");
    user_.WaitUntilShown("inMeetingTabBtn");
  }
  EXPECT_TRUE(client_.meeting.window->full_screen);
}

// A click chooses its own row, and no other on the way.
TEST_F(MembersKeyboardJourney, AClickOnARowChoosesOnlyThatRow) {
  std::vector<int> chosen;
  const hv::Ref<IOVListView> list = user_.Find<IOVListView>("memberListView");
  uikit::EventListeners events;
  events.Add(list, uikit::list_event::kItemSelected, uikit::list_event::kItemSelected,
             [&](int, IHVFrame*, IZRData* data) { chosen.push_back(uikit::ItemIndexOf(data)); });
  user_.Click(list->GetVisibleItem(2));
  EXPECT_EQ(chosen, std::vector<int>{2});
  EXPECT_TRUE(HasFocus("memberListView/proxy_content_view"));
}

// The rows are bound anew as members come and go; the choice, and the strip on it, go with the
// member chosen.
TEST_F(MembersKeyboardJourney, TheChosenRowsButtonsFollowAReload) {
  const int chosen = ChooseARowBelowAnother();
  const std::string picked = ShownAt(chosen);
  RemoveMemberNamed(ShownAt(chosen - 1));
  user_.WaitUntil([&] { return ShownAt(chosen - 1) == picked; });
  EXPECT_EQ(ChosenRow("memberListView"), chosen - 1);
  const std::string id =
      std::ranges::find(client_.meeting.roster.members(), picked, &demo::Member::name)->id;

  user_.Press(VK_TAB);
  IHVFrame* const row = user_.Find<IOVListView>("memberListView")->GetVisibleItem(chosen - 1);
  ASSERT_TRUE(row->FindChild(L"firstActionBtn")->HasFocus());
  user_.Press(VK_RETURN);
  user_.WaitUntil([&] { return !client_.meeting.roster.Find(id)->mic_on; });
}

// The rows move while a member's menu is open: the choice moves with that member, so that the
// ring shows whom the menu concerns, and stays with them once it closes.
TEST_F(MembersKeyboardJourney, TheChosenRowFollowsItsMemberWhileTheirMenuIsOpen) {
  const int chosen = ChooseARowBelowAnother();
  const std::string picked = ShownAt(chosen);
  user_.Press(VK_APPS);
  user_.WaitUntilShown("rightClickMenu");

  RemoveMemberNamed(ShownAt(chosen - 1));
  user_.WaitUntil([&] { return ShownAt(chosen - 1) == picked; });
  EXPECT_EQ(ChosenRow("memberListView"), chosen - 1);
  user_.Press(VK_ESCAPE);
  user_.WaitUntilGone("rightClickMenu");
  EXPECT_EQ(ShownAt(ChosenRow("memberListView")), picked);
}

// The menu concerns the member of the chosen row, and opens beside that row, not at the pointer.
TEST_F(MembersKeyboardJourney, TheMenuKeyOpensTheChosenRowsMenuBesideIt) {
  const std::initializer_list<UINT> menu_keys[] = {{VK_APPS}, {VK_SHIFT, VK_F10}};
  for (const auto& keys : menu_keys) {
    TabTo("memberListView/proxy_content_view", 6);
    user_.Press(VK_DOWN);
    IHVFrame* const row =
        user_.Find<IOVListView>("memberListView")->GetVisibleItem(ChosenRow("memberListView"));
    user_.Press(keys);
    const hv::Ref<IHVFrame> menu = user_.WaitUntilShown("rightClickMenu");

    const RECT row_rect = row->GetScreenRect();
    const RECT menu_rect = menu->GetScreenRect();
    // The window of the menu has its shadow around it.
    EXPECT_NEAR(menu_rect.top, row_rect.bottom, 16);
    EXPECT_GT(menu_rect.left, row_rect.left);
    EXPECT_LT(menu_rect.left, row_rect.right);
    user_.Press(VK_ESCAPE);
    user_.WaitUntilGone("rightClickMenu");
  }

  // The keyboard is back with the rows.
  const hv::Ref<IHVStatic> name =
      user_.Find<IHVStatic>(user_.Find<IOVListView>("memberListView")
                                ->GetVisibleItem(ChosenRow("memberListView"))
                                ->FindChild(L"infoStatic"));
  const std::string chosen = util::Utf16ToUtf8(name->GetText());
  user_.Press(VK_APPS);
  user_.Click(test::Text(L"Make host"));
  user_.WaitUntil([&] {
    return std::ranges::any_of(client_.meeting.roster.members(), [&](const demo::Member& member) {
      return member.name == chosen && member.is_host();
    });
  });
}

// More on a row from the keyboard: Enter opens its menu, the arrows go through the entries, Escape
// closes only the menu and leaves the keyboard on More, and Enter chooses.
TEST_F(MembersKeyboardJourney, MoreOnARowOpensItsMenuWhereEnterChoosesAndEscapeReturns) {
  TabTo("memberListView/proxy_content_view", 6);
  user_.Press(VK_DOWN);
  IHVFrame* const row =
      user_.Find<IOVListView>("memberListView")->GetVisibleItem(ChosenRow("memberListView"));
  const std::string name = util::Utf16ToUtf8(
      hv::Ref<IHVStatic>(user_.Find<IHVStatic>(row->FindChild(L"infoStatic")))->GetText());
  for (int step = 0; step < 3 && !row->FindChild(L"moreActionBtn")->HasFocus(); ++step) {
    user_.Press(VK_TAB);
  }
  ASSERT_TRUE(row->FindChild(L"moreActionBtn")->HasFocus());

  user_.Press(VK_RETURN);
  user_.WaitUntilShown("actionCtrlMenu");
  user_.Press(VK_DOWN);
  user_.Press(VK_ESCAPE);
  user_.WaitUntilGone("actionCtrlMenu");
  EXPECT_TRUE(user_.IsShown("memberViewFrame"));
  EXPECT_TRUE(row->FindChild(L"moreActionBtn")->HasFocus());

  user_.Press(VK_SPACE);
  user_.WaitUntilShown("actionCtrlMenu");  // On Rename, opened by a key.
  user_.Press(VK_DOWN);                    // Make host.
  user_.Press(VK_RETURN);
  user_.WaitUntil([&] {
    return std::ranges::any_of(client_.meeting.roster.members(), [&](const demo::Member& member) {
      return member.name == name && member.is_host();
    });
  });
}

// The waiting room's rows have their buttons in sight: Tab stops only at the chosen row's.
TEST_F(MembersKeyboardJourney, EnterOnAWaitingRowsButtonLetsThatVisitorIn) {
  IHVFrame* const row = ChooseTheSecondWaitingRow();
  EXPECT_EQ(ChosenRow("waitingMemberListView"), 1);
  const std::string stops[] = {"removeActionBtn", "allowActionBtn", "moreItemBtn"};
  for (const std::string& stop : stops) {
    user_.Press(VK_TAB);
    EXPECT_TRUE(row->FindChild(util::Utf8ToUtf16(stop))->HasFocus()) << stop;
  }
  // Then the panel's own buttons, not those of the other row.
  user_.Press(VK_TAB);
  EXPECT_FALSE(user_.Find<IOVListView>("waitingMemberListView")
                   ->GetVisibleItem(0)
                   ->FindChild(L"removeActionBtn")
                   ->HasFocus());

  user_.Press({VK_SHIFT, VK_TAB});
  user_.Press({VK_SHIFT, VK_TAB});
  EXPECT_TRUE(row->FindChild(L"allowActionBtn")->HasFocus());
  user_.Press(VK_RETURN);
  user_.WaitUntil([&] { return client_.meeting.roster.Find(second_.id) != nullptr; });
  EXPECT_EQ(client_.meeting.roster.Find(first_.id), nullptr);
}

// More on a waiting row from the keyboard: Space opens its menu, Escape closes only the menu and
// leaves the keyboard on More, the arrows reach the entry and Enter chooses it for that row's
// visitor, whom the host then turns away for good.
TEST_F(MembersKeyboardJourney, MoreOnAWaitingRowOpensItsMenuWhereEnterChoosesAndEscapeReturns) {
  IHVFrame* const row = ChooseTheSecondWaitingRow();
  IHVFrame* const more = row->FindChild(L"moreItemBtn");
  for (int step = 0; step < 3 && !more->HasFocus(); ++step) user_.Press(VK_TAB);
  ASSERT_TRUE(more->HasFocus());

  user_.Press(VK_SPACE);
  user_.WaitUntilShown("actionMoreMenuItem");
  user_.Press(VK_DOWN);
  user_.Press(VK_ESCAPE);
  user_.WaitUntilGone("actionMoreMenuItem");
  EXPECT_TRUE(user_.IsShown("memberViewFrame"));
  EXPECT_TRUE(more->HasFocus());
  EXPECT_TRUE(more->ShowsKeyboardFocus());

  user_.Press(VK_RETURN);
  user_.WaitUntilShown("actionMoreMenuItem");
  user_.Press(VK_DOWN);
  user_.Press(VK_RETURN);
  user_.WaitUntilGone("actionMoreMenuItem");
  user_.WaitUntilShown(
      test::Text(L"Remove " + util::Utf8ToUtf16(second_.name) + L" and keep them out?"));
  user_.Click("TitleContentButtonsDialog/PositiveButton");
  user_.WaitUntil([&] { return client_.meeting.waiting_members->size() == 1; });
  ASSERT_EQ(client_.meeting.waiting_members->size(), 1u);
  EXPECT_EQ(client_.meeting.waiting_members->front().id, first_.id);
}

// The context-menu key and Shift+F10 open a waiting row's menu, as they open a member row's; the
// menu concerns the chosen row's visitor.
TEST_F(MembersKeyboardJourney, TheMenuKeyOpensTheChosenWaitingRowsMenu) {
  ChooseTheSecondWaitingRow();
  user_.Press(VK_APPS);
  user_.WaitUntilShown("actionMoreMenuItem");
  user_.Press(VK_ESCAPE);
  user_.WaitUntilGone("actionMoreMenuItem");
  EXPECT_TRUE(user_.Find<IHVFrame>("waitingMemberListView/proxy_content_view")->HasFocus());

  user_.Press({VK_SHIFT, VK_F10});
  user_.WaitUntilShown("actionMoreMenuItem");
  user_.Press(VK_DOWN);
  user_.Press(VK_RETURN);
  user_.WaitUntilShown(
      test::Text(L"Remove " + util::Utf8ToUtf16(second_.name) + L" and keep them out?"));
}

class MembersKeyboardGallery : public MembersKeyboardJourney {};

// A waiting row's menu, opened by the context-menu key, beside the chosen row.
TEST_F(MembersKeyboardGallery, AWaitingRowsMenuByTheMenuKey) {
  ChooseTheSecondWaitingRow();
  user_.Press(VK_APPS);
  user_.WaitUntilShown("actionMoreMenuItem");
  user_.Shoot("waiting_row_menu_by_keyboard");
}

}  // namespace
