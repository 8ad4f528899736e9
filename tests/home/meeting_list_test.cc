/*
 * Checks the meeting list of home: how rows are drawn, when their buttons show, the row menu,
 * keyboard travel, loading more, and which page a row's request leads to. The helpers build rows
 * as the home model would send them, List enters them as a new state, and the tests read what the
 * user sees or what home_ recorded. Rows are reused between states, so several tests list twice
 * and look for leftovers. The last test calls the page resolution directly, without a window.
 */
#include "demo/home/calendar.h"
#include "hv/text.h"
#include "main_page_fixture.h"
#include "ui/main/home/row_pages.h"

namespace {

namespace page = contract::page;
using namespace contract::home;
using framework::Variant;
using test::Text;
using testing::ElementsAre;

// Noon UTC on 15 September 2026.
constexpr int64_t kSeptember = 1'789'473'600;

// Noon in the middle of the month stays in September whatever the time zone of the machine.
Variant Day() { return Variant::Object({{kType, kDayRow}, {kTime, kSeptember}, {kWeek, "Tue"}}); }

Variant Item(ItemId id, std::string_view title, bool enabled = true) {
  return Variant::Object({{kId, id}, {kTitle, title}, {kEnabled, enabled}});
}

// The id is the largest that 64 bits hold, so a signed or narrower conversion on its way would
// show. Null buttons leave the row without an action menu, while an empty array gives it a menu
// with no items; the test of reused rows needs both.
Variant Meeting(std::string_view subject, Variant buttons = {}, bool always = false) {
  auto row = Variant::Object({{kSubject, subject}, {kMeetingId, UINT64_MAX}});
  if (buttons.IsNull()) return row;
  return row.Set(kActionMenu, Variant::Object({{kItems, buttons}, {kDefaultVisible, always}}));
}

// The single item has a submenu and no id or title, which makes the row show moreBtn. Its second
// entry is disabled.
Variant MeetingWithMenu() {
  const auto menu =
      Variant::Array({Item(ItemId::kEdit, "Edit"), Item(ItemId::kRemove, "Remove", false)});
  return Meeting("Sync", Variant::Array({Variant::Object({{kSubMenu, menu}})}), /*always=*/true);
}

class MeetingListTest : public test::MainPageFixture {
 protected:
  MeetingListTest() { Show(); }

  // Each call enters the listed state anew, even with equal rows, which is what resets things
  // bound to a state such as the open menu.
  void List(Variant rows) {
    home_->EnterState(State::kListed, Variant::Object({{kMeetingList, std::move(rows)}}));
  }

  // Empties the record of actions and gives the row commands in the order they came; any other
  // actions recorded are dropped with it.
  std::vector<ItemId> TakeCommands() {
    std::vector<ItemId> ids;
    for (const test::Sent& sent : home_->actions.Take()) {
      if (static_cast<Action>(sent.id) != Action::kRowCommand) continue;
      ids.push_back(sent.argument.GetEnum<ItemId>(kItemId));
    }
    return ids;
  }
};

TEST_F(MeetingListTest, ShowsDaysAndMeetingsOrTheEmptyPanel) {
  home_->Publish(Property::kHistory, Variant::Object({{kVisible, true}, {kTitle, "Past"}}));
  const std::string subject(31, 'a');
  List(Variant::Array(
      {Day(), Meeting(subject).Set(kBeginTime, demo::LocalDay(kSeptember, 0, 9 * 60 + 5))}));
  EXPECT_EQ(user_.TextOf("month"), L"September");
  EXPECT_EQ(user_.TextOf("beginTime"), L"09:05");
  // One character over the limit: 31 letters are cut to 30 with dots after them, and the tooltip
  // keeps the whole subject.
  EXPECT_EQ(user_.TextOf("subject"), std::wstring(30, 'a') + L"...");
  EXPECT_EQ(user_.Find("subject")->GetToolTip(), std::wstring(31, 'a'));
  EXPECT_FALSE(user_.IsShown("MeetingHistory"));
  user_.Click("historyListBtn");
  user_.DoubleClick("subject");
  EXPECT_EQ(home_->actions.Last(Action::kOpenMeeting), UINT64_MAX);

  // The history link belongs to a day row at the top. With a meeting first and the day below it,
  // no link is shown.
  List(Variant::Array({Meeting("First"), Day()}));
  EXPECT_FALSE(user_.IsShown("historyListBtn"));

  home_->EnterState(State::kEmpty);
  user_.WaitUntilShown("BodyNoMeetingPanel");
  user_.Click("historyBtn");
  // One opening came from the day's link and one from the empty panel's button.
  EXPECT_EQ(home_->do_actions.Count(Action::kOpenHistory), 2);
}

TEST_F(MeetingListTest, ButtonsShowUnderThePointerAndOnTheSelectedRow) {
  List(Variant::Array({Meeting(
      "Sync", Variant::Array({Item(ItemId::kJoin, "Go"), Item(ItemId::kCancel, "Drop")}))}));
  user_.Hover("subject");
  // Joining goes to enterBtn, and other commands such as this one to commonBtn.
  user_.WaitForText("commonBtn", L"Drop");
  user_.MoveAway();
  user_.WaitUntilGone("enterBtn");

  // Clicking selects the row, so its buttons stay after the pointer has left; hovering alone lost
  // them above.
  user_.Click("subject");
  user_.MoveAway();
  user_.Click("enterBtn");
  user_.Click("commonBtn");
  EXPECT_THAT(TakeCommands(), ElementsAre(ItemId::kJoin, ItemId::kCancel));
}

// In reading order, Tab reaches the day's link over the rows, then the rows as one stop, which
// show the chosen one's buttons as the pointer does; Enter opens it, and Tab goes on into the
// chosen row, past the buttons that another row always shows.
TEST_F(MeetingListTest, TheKeyboardChoosesARowAndReachesItsButtons) {
  const auto join = [](const char* title) { return Variant::Array({Item(ItemId::kJoin, title)}); };
  home_->Publish(Property::kHistory, Variant::Object({{kVisible, true}, {kTitle, "Past"}}));
  // The first meeting shows its button without being chosen and the second does not, so "Go on"
  // becoming visible tells that the choice has moved there.
  List(Variant::Array(
      {Day(), Meeting("Sync", join("Go"), /*always=*/true), Meeting("Review", join("Go on"))}));
  const test::Target rows = "MeetingListListView/proxy_content_view";
  const test::Target history = "historyListBtn";
  for (int tab = 0; tab < 30 && !user_.Find(history)->HasFocus(); ++tab) user_.Press(VK_TAB);
  ASSERT_TRUE(user_.Find(history)->HasFocus());
  user_.Press(VK_TAB);
  ASSERT_TRUE(user_.Find(rows)->HasFocus()) << "The day's link comes before the rows";
  EXPECT_FALSE(user_.IsShown(Text(L"Go on")));
  user_.Press(VK_DOWN);
  ASSERT_TRUE(user_.IsShown(Text(L"Go on")));
  user_.Press(VK_RETURN);
  EXPECT_EQ(home_->actions.Count(Action::kOpenMeeting), 1);
  user_.Press(VK_TAB);
  EXPECT_TRUE(user_.Find(Text(L"Go on"))->HasFocus()) << "Past the first row's button";
  user_.Press(VK_RETURN);
  EXPECT_THAT(TakeCommands(), ElementsAre(ItemId::kJoin));
  // From the button Shift+Tab returns to the rows as one stop, and from there to the link, the
  // same way back as forth.
  user_.Press({VK_SHIFT, VK_TAB});
  EXPECT_TRUE(user_.Find(rows)->HasFocus());
  user_.Press({VK_SHIFT, VK_TAB});
  EXPECT_TRUE(user_.Find(history)->HasFocus());
}

TEST_F(MeetingListTest, AReusedRowKeepsNothingOfItsLastMeeting) {
  Variant busy = MeetingWithMenu();
  busy.Set(kStateImage, kStarted).Set(kStateText, "Live");
  busy.Set(kTypeText, "Weekly").Set(kTypeTextVisible, true);
  // Adding the join item beside the menu makes both enterBtn and moreBtn appear, so the busy row
  // leaves every trace that is looked for below.
  busy.Mutable(kActionMenu).Mutable(kItems).Append(Item(ItemId::kJoin, "Go"));

  for (Variant next : {Meeting("Plain"), Meeting("Fewer", Variant::Array(), /*always=*/true)}) {
    // The busy row is listed again in each round and its traces are awaited, so their absence
    // afterwards means that they were cleared and not that they had yet to appear.
    List(Variant::Array({busy}));
    const test::Target kTraces[] = {"enterBtn", "moreBtn", Text(L"Live"), Text(L"Weekly")};
    for (const auto& trace : kTraces) user_.WaitUntilShown(trace);
    // The text comes with an image the row does not know, and then neither may show, although
    // "Live" is sent again.
    List(Variant::Array({next.Set(kStateImage, "unknown").Set(kStateText, "Live")}));
    for (const auto& trace : kTraces) EXPECT_FALSE(user_.IsShown(trace)) << trace.Describe();
  }
}

TEST_F(MeetingListTest, TheMenuReportsItsChoiceAndThenItself) {
  List(Variant::Array({MeetingWithMenu()}));
  Variant edit;
  home_->WhenAction(Action::kRowCommand, [&](Variant& command) {
    // Two commands will arrive, and the first is the choice. Keeping the first alone stops the
    // menu's own report from overwriting it.
    if (edit.IsNull()) edit = command;
  });
  user_.Click("moreBtn");
  EXPECT_FALSE(user_.Find(Text(L"Remove"))->IsEnabled());
  user_.Click(Text(L"Edit"));
  EXPECT_THAT(TakeCommands(), ElementsAre(ItemId::kEdit, ItemId::kMore));
  EXPECT_EQ(edit[kModifyFrom], 1);
  // The command carries the whole row as it was listed, so the receiver needs no lookup by id.
  EXPECT_EQ(edit[kMeetingItem], MeetingWithMenu());
}

TEST_F(MeetingListTest, TheMenuGoesWithItsRow) {
  // Closing the page comes last, because the two changes before it need a page that can open the
  // menu again.
  const std::function<void()> kChanges[] = {
      [&] { List(Variant::Array({MeetingWithMenu()})); },
      [&] { home_->Publish(Property::kHistory, Variant::Object()); },
      [&] { Call(contract::command::kClose); }};
  List(Variant::Array({MeetingWithMenu()}));
  for (const auto& change : kChanges) {
    user_.Click("moreBtn");
    user_.WaitUntilShown("MeetingItemMoreMenu");
    change();
    // The open menu runs a loop of its own, so it is not enough for it to vanish: that loop must
    // have ended as well.
    user_.WaitUntil([&] { return !user_.IsInModalLoop(); });
    EXPECT_FALSE(user_.IsShown("MeetingItemMoreMenu"));
  }
}

TEST_F(MeetingListTest, AsksForMoreOnceForEachState) {
  auto rows = Variant::Array();
  for (int i = 0; i < 10; ++i) rows.Append(Meeting("Sync"));
  const auto scroll_to_the_end = [&] {
    // Turning up first makes the second call a real movement to the end again, not a wheel turn at
    // a list that is already there.
    user_.Wheel("MeetingListListView", 2);
    user_.Wheel("MeetingListListView", -8);
  };
  List(rows);
  scroll_to_the_end();
  scroll_to_the_end();
  EXPECT_TRUE(user_.IsShown("LoadingMoreFrame"));
  EXPECT_EQ(home_->actions.Count(Action::kLoadMore), 1);

  // Published before the new list, so the fresh state, which would otherwise allow one more
  // request, starts out knowing that there is nothing to load. The count stays at 1.
  home_->Publish(Property::kCanLoadMore, false);
  List(rows);
  scroll_to_the_end();
  EXPECT_FALSE(user_.IsShown("LoadingMoreFrame"));
  EXPECT_EQ(home_->actions.Count(Action::kLoadMore), 1);
}

TEST(RowPages, EachPageGetsItsOwnParams) {
  using contract::param::kFromWhere;
  using contract::param::kParentFrame;
  // The type is stored inside the meeting item, and the invite page's params below must lift it
  // out to the top level.
  const auto item = Variant::Object({{kMeetingType, MeetingType::kRecurring}});
  const auto param = Variant::Object({{kMeetingItem, item},
                                      {kNickname, "Ada"},
                                      {kMeetingId, 7},
                                      {kMeetingCode, "12"},
                                      {kFormattedCode, "1 2"},
                                      {kMeetingInfo, "info"}});
  const auto resolve = [&](std::string_view scheme, bool one_occurrence = true) {
    return home::ResolveRowPage(Variant::Object({{kSchemeUrl, scheme}, {kParam, param}}), nullptr,
                                one_occurrence);
  };
  const void* const no_frame = nullptr;
  const struct {
    const char* asked;
    const char* shown;
    Variant params;
  } kCases[] = {
      {page::kInMeeting, page::kInMeeting,
       Variant(item).Set(kNickname, "Ada").Set(kFromWhere, page::kMain)},
      {page::kSchedule, page::kSchedule, Variant(param).Set(kModifyScene, 0).Set(kModifyFrom, 1)},
      {page::kMeetingInfo, page::kSchedule,
       Variant::Object({{kMeetingId, 7}, {kFromWhere, "home_list"}})},
      {page::kInvite, page::kInvite,
       Variant::Object({{kMeetingId, 7},
                        {kMeetingCode, "12"},
                        {kFormattedCode, "1 2"},
                        {kMeetingType, MeetingType::kRecurring},
                        {kFromWhere, page::kMain},
                        {kParentFrame, no_frame}})},
      {page::kPeriodMeetingList, page::kPeriodMeetingList,
       Variant::Object(
           {{kMeetingInfo, "info"}, {kFromWhere, page::kMain}, {kParentFrame, no_frame}})},
  };
  for (const auto& [asked, shown, params] : kCases) {
    // The result may be empty, so it is tested before the two lines below look inside it.
    ASSERT_TRUE(resolve(asked)) << asked;
    EXPECT_EQ(resolve(asked)->scheme, shown);
    EXPECT_EQ(resolve(asked)->params, params);
  }
  // For the whole series the params pass through unchanged, without the two modify members that a
  // single occurrence gets.
  EXPECT_EQ(resolve(page::kSchedule, /*one_occurrence=*/false)->params, param);
  // A scheme that rows have no use for gives an empty result, not a default page.
  EXPECT_FALSE(resolve(page::kMembers));
}

}  // namespace
