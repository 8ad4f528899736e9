/*
 * Drives two search boxes through a simulated user and through properties published on their
 * models, then compares exactly what each box sends to its model and to its owner. The fixture
 * opens the host first and takes the recording models after that. Take() hands over the recorded
 * entries and empties the record, so a test drains it before the steps it wants to measure, and an
 * exact match afterwards also proves that nothing else was sent. Suggestions flow the other way:
 * the test publishes them as the model would, and the box shows them in its pop-up.
 */
#include "ui/schedule/search/search_member_base_view.h"

#include <gmock/gmock.h>

#include "schedule/search_box_host.h"
#include "ui/schedule/search/search_events.h"

namespace {

using namespace contract::schedule_search;
using framework::Variant;
using schedule_search_event::ToBox;
using schedule_search_event::ToOwner;
using test::Sent;
using testing::ElementsAre;
using testing::IsEmpty;

// Entries differ only by name, so a match against found[1] proves which row was picked.
Variant Members(std::initializer_list<const char*> names) {
  auto members = Variant::Array();
  for (const char* name : names) {
    members.Append(Variant::Object({{kNickname, name}, {kDepartment, "Design"}}));
  }
  return members;
}

TEST(SearchTextTest, BlanksAndTabsAloneAreBlank) {
  EXPECT_TRUE(IsBlankSearchText(""));
  EXPECT_TRUE(IsBlankSearchText(" \t  "));
  EXPECT_FALSE(IsBlankSearchText(" a "));
  // These bytes lie above 0x7F and are negative where char is signed; they must count as text, not
  // as blanks.
  EXPECT_FALSE(IsBlankSearchText("\xE7\x8E\x8B"));
}

class SearchMemberBaseViewTest : public SearchBoxTest {
 protected:
  // The two models share one id and are told apart only by their place: 0 belongs to the invitee
  // box, 1 to the host box. The lookups must follow Open(); if the places changed,
  // EachBoxOpensItsOwnSearch would fail on the user type.
  SearchMemberBaseViewTest() {
    Open();
    invitees_ = runtime_.Models(kModelId).at(0);
    hosts_ = runtime_.Models(kModelId).at(1);
  }

  // Each box has one.
  static test::Target InviteeEdit() { return "InviteeSearchContactFrame/SearchEdit"; }

  test::RecordingAppRuntime runtime_;
  std::shared_ptr<test::RecordingViewModel> invitees_;
  std::shared_ptr<test::RecordingViewModel> hosts_;
};

TEST_F(SearchMemberBaseViewTest, EachBoxOpensItsOwnSearch) {
  const auto opened = [](UserType type) {
    return Sent(Action::kOpen, Variant::Object({{kUserType, type},
                                                {kSelectContactType, 0},
                                                {kPageType, PageType::kScheduleForm}}));
  };
  // No step comes before this, because the fixture's Open() already made the boxes send what is
  // checked here.
  EXPECT_THAT(invitees_->actions.Take(), ElementsAre(opened(UserType::kInvitee)));
  EXPECT_THAT(hosts_->actions.Take(), ElementsAre(opened(UserType::kHost)));
}

TEST_F(SearchMemberBaseViewTest, EveryTextSearchesAtOnceButBlanksSendNothing) {
  // Drops the open action that the fixture caused, so that the checks below see only what typing
  // sends.
  invitees_->actions.Take();
  user_.Click(InviteeEdit());
  user_.Type(L"  ");
  EXPECT_THAT(invitees_->actions.Take(), IsEmpty());
  EXPECT_TRUE(host_->invitees->IsSuggestionPopupHidden());

  // Two presses remove the two blanks, so the next text is "me" and not "  me". The exact match
  // below also covers these presses: emptying the edit sends nothing.
  user_.Press(VK_BACK);
  user_.Press(VK_BACK);
  user_.Type(L"me");
  const auto query = [](const char* text) {
    return Variant::Object({{kQueryKey, text}, {kQueryLast, true}, {kNeedQueryListResult, true}});
  };
  // Each keystroke sends a pair, first the query and then the measuring of the same text, which
  // carries the query's fields plus kText. Typing "me" therefore gives "m" twice and then "me"
  // twice, with no delay that would merge them.
  EXPECT_THAT(invitees_->actions.Take(),
              ElementsAre(Sent(Action::kQuery, query("m")),
                          Sent(Action::kMeasureText, query("m").Set(kText, "m")),
                          Sent(Action::kQuery, query("me")),
                          Sent(Action::kMeasureText, query("me").Set(kText, "me"))));
  EXPECT_FALSE(host_->invitees->IsSuggestionPopupHidden());
  EXPECT_EQ(hosts_->actions.Count(Action::kQuery), 0);
}

TEST_F(SearchMemberBaseViewTest, APastedListOfNamesLeavesThePopupClosed) {
  for (const int names : {0, 1, 2, 3}) {
    // The handler writes its answer into the action's own argument, and the box reads the number
    // of names from there. The typed text is the same in every round, so this number alone
    // decides: 0 and 1 open the pop-up, 2 and 3 leave it closed.
    invitees_->WhenAction(framework::Id(Action::kMeasureText),
                          [names](Variant& query) { query.Set(kSemicolonNum, names); });
    // Round 1 ends with the pop-up open. Without this, round 2 would start from an open pop-up and
    // no longer test that it is left closed.
    host_->invitees->ShowSuggestionPopup(false);
    user_.Fill(InviteeEdit(), L"Mei Lin; Sofia");
    EXPECT_EQ(host_->invitees->IsSuggestionPopupHidden(), names >= 2) << names;
  }
}

TEST_F(SearchMemberBaseViewTest, DownAndEnterPickASuggestionAndEmptyTheEdit) {
  user_.Fill(InviteeEdit(), L"d");
  const Variant found = Members({"Dana", "Diego", "Dmitri"});
  invitees_->Publish(Property::kSuggestions, found);
  invitees_->actions.Take();
  // The highlight goes to rows 0, 1 and 2, stays on 2 at the fourth press because it does not wrap
  // round, and goes up to 1, which Enter picks. With wrapping, the fourth press would land on row
  // 0 and the pick would not be 1.
  for (const UINT key : {VK_DOWN, VK_DOWN, VK_DOWN, VK_DOWN, VK_UP, VK_RETURN}) user_.Press(key);
  // A pick sends two actions in this order: the row's index, then the whole entry as it was
  // published.
  EXPECT_THAT(invitees_->actions.Take(),
              ElementsAre(Sent(Action::kPick, 1), Sent(Action::kPickMember, found[1])));
  EXPECT_EQ(user_.TextOf(InviteeEdit()), L"");
  EXPECT_TRUE(host_->invitees->IsSuggestionPopupHidden());
}

// The pop-up's shadow lies around the rows, not over them.
TEST_F(SearchMemberBaseViewTest, ThePopupShowsEverySuggestionWhole) {
  user_.Fill(InviteeEdit(), L"d");
  for (const Variant& found : {Members({"Dana"}), Members({"Dana", "Diego", "Dmitri"})}) {
    invitees_->Publish(Property::kSuggestions, found);
    const int count = static_cast<int>(found.size());
    const auto list = test::Target("SimMemberQueryListView").Find();
    // Stops the test here, since the next line goes through the pointer.
    ASSERT_TRUE(list);
    // The least height of a row is scaled to the display: at 100% one row needs 30 pixels and
    // three need 90.
    EXPECT_GE(hv::SizeOf(list->GetRect()).cy, hv::dpi::Scale(30) * count) << count;
  }
}

TEST_F(SearchMemberBaseViewTest, AClickPicksTheRowAndEnterWithoutAHighlightPicksNothing) {
  user_.Fill(InviteeEdit(), L"d");
  const Variant found = Members({"Dana", "Diego"});
  invitees_->Publish(Property::kSuggestions, found);
  // Every show starts without a highlight.
  host_->invitees->ShowSuggestionPopup(true);
  invitees_->actions.Take();
  // Enter must also leave the pop-up open, since the click below looks for a row in it.
  user_.Press(VK_RETURN);
  EXPECT_THAT(invitees_->actions.Take(), IsEmpty());
  user_.Click(test::Text(L"Diego"));
  EXPECT_THAT(invitees_->actions.Take(),
              ElementsAre(Sent(Action::kPick, 1), Sent(Action::kPickMember, found[1])));
}

TEST_F(SearchMemberBaseViewTest, TheKeysReachOnlyAListOfResults) {
  user_.Fill(InviteeEdit(), L"zz");
  // While a search runs there are no rows to move through, though the edit holds text.
  invitees_->Publish(Property::kSearching, true);
  invitees_->actions.Take();
  user_.Press(VK_DOWN);
  user_.Press(VK_RETURN);
  // An empty array is a finished search without results, unlike the running search above. Nothing
  // is drained between the two states, so the one check below covers the keys pressed in both.
  invitees_->Publish(Property::kSuggestions, Variant::Array());
  user_.Press(VK_DOWN);
  user_.Press(VK_RETURN);
  EXPECT_THAT(invitees_->actions.Take(), IsEmpty());
  EXPECT_TRUE(user_.IsShown("NotFoundFrame"));
}

TEST_F(SearchMemberBaseViewTest, AClickIntoTheEditSearchesAgainOnlyWhileThePopupIsClosed) {
  user_.Fill(InviteeEdit(), L"mei");
  invitees_->actions.Take();
  // Filling the edit opened the pop-up, so this click has nothing to ask for.
  user_.Click(InviteeEdit());
  EXPECT_THAT(invitees_->actions.Take(), IsEmpty());
  // Closes the pop-up but keeps the text, which the next click sends again as its query.
  host_->invitees->ShowSuggestionPopup(false);
  user_.Click(InviteeEdit());
  EXPECT_EQ(invitees_->actions.Count(Action::kQuery), 1);
  EXPECT_EQ(invitees_->actions.Last(Action::kQuery)[kQueryKey], "mei");
}

TEST_F(SearchMemberBaseViewTest, LeavingTheEditClosesThePopupAfterTheMessage) {
  std::vector<bool> focus;
  host_->invitees->SetFocusCallback([&](bool focused) { focus.push_back(focused); });
  user_.Click(InviteeEdit());
  user_.Type(L"me");
  user_.Click("Elsewhere");
  // The pop-up closes only after the focus message has been handled, so the test waits for it
  // instead of checking right after the click.
  user_.WaitUntil([&] { return host_->invitees->IsSuggestionPopupHidden(); });
  // Exactly one entry each way: neither typing nor the pop-up's opening takes the focus from the
  // edit.
  EXPECT_THAT(focus, ElementsAre(true, false));
}

TEST_F(SearchMemberBaseViewTest, TheModelsPropertiesDriveTheBox) {
  // The state arrives before its labels here, and the button stays empty until kTexts comes.
  invitees_->Publish(Property::kExpandButton, true);
  invitees_->Publish(Property::kExpanded, true);
  EXPECT_EQ(user_.TextOf("SearchContactExpandBtn"), L"");
  invitees_->Publish(Property::kTexts,
                     Variant::Object({{kExpandText, "Show all"}, {kCollapseText, "Show fewer"}}));
  // The label names what a click would do, so a collapsed list offers "Show all".
  invitees_->Publish(Property::kExpanded, false);
  EXPECT_EQ(user_.TextOf("SearchContactExpandBtn"), L"Show all");
  invitees_->actions.Take();
  user_.Click("SearchContactExpandBtn");
  EXPECT_THAT(invitees_->actions.Take(), ElementsAre(Sent(Action::kToggleExpand)));

  user_.Fill(InviteeEdit(), L"typed");
  // Setting the mask keeps the typed text; taking it away is what empties the edit.
  invitees_->Publish(Property::kSearchMask, true);
  EXPECT_EQ(user_.TextOf(InviteeEdit()), L"typed");
  invitees_->Publish(Property::kSearchMask, false);
  EXPECT_EQ(user_.TextOf(InviteeEdit()), L"");

  // Only true shows the searching face.
  invitees_->Publish(Property::kSuggestions, Members({"Dana"}));
  // The number 1 is not the boolean true, and it must not replace the results with the searching
  // face either.
  for (const Variant& value : {Variant(false), Variant(1)}) {
    invitees_->Publish(Property::kSearching, value);
    EXPECT_FALSE(user_.IsShown("LoadingFrame"));
  }
}

TEST_F(SearchMemberBaseViewTest, TipsAndListsAreHandedToTheOwner) {
  EXPECT_TRUE(host_->invitees->IsErrorTipHidden());
  host_->events.Take();
  // One property feeds two places: the error line, shown because kShowError is true, and the
  // member count.
  invitees_->Publish(
      Property::kSearchTip,
      Variant::Object({{kMemberTip, "2 invited"}, {kShowError, true}, {kErrorTip, "Too many"}}));
  EXPECT_FALSE(host_->invitees->IsErrorTipHidden());
  EXPECT_EQ(user_.TextOf("SearchContactErrorStatic"), L"Too many");
  EXPECT_EQ(user_.TextOf("InviteeSearchContactFrame/SearchContactMemberCountTip"), L"2 invited");

  const Variant list = Members({"Dana", "Diego"});
  invitees_->Publish(Property::kMemberList, list);
  // The host model's update goes to the owner with its argument unchanged, while a member list is
  // wrapped together with the user type of its box.
  hosts_->Publish(Property::kMemberListUpdate, "hosts changed");
  EXPECT_THAT(
      host_->events.Take(),
      ElementsAre(Sent(framework::Id(ToOwner::kSearchTipShown)),
                  Sent(framework::Id(ToOwner::kMemberListChanged),
                       Variant::Object({{kUserType, UserType::kInvitee}, {kInviteList, list}})),
                  Sent(framework::Id(ToOwner::kHostListUpdate), "hosts changed")));
  EXPECT_EQ(host_->invitees->GetMemberList(), list);

  // The new list replaces the old one: "Mei" alone is left, without "Dana" and "Diego".
  host_->invitees->UpdateMemberList(Variant::Object({{kMemberList, Members({"Mei"})}}));
  EXPECT_EQ(host_->invitees->GetMemberList(), Members({"Mei"}));
}

TEST_F(SearchMemberBaseViewTest, TheOwnerCompletesOrModifiesAndNothingElse) {
  invitees_->actions.Take();
  // The result tells whether the box took the event. Events meant for the owner are refused when
  // sent to the box, and they add no action to the model's record.
  const auto send = [this](ViewEvent event, const Variant& argument = {}) {
    return host_->SendViewEventTo(host_->invitees.get(), event, argument);
  };
  EXPECT_TRUE(send(ToBox::kComplete));
  EXPECT_TRUE(send(ToBox::kModify, "meeting"));
  EXPECT_FALSE(send(ToOwner::kMemberListChanged));
  EXPECT_THAT(invitees_->actions.Take(),
              ElementsAre(Sent(Action::kComplete), Sent(Action::kModify, "meeting")));
}

TEST_F(SearchMemberBaseViewTest, OnlyTheHostBoxShowsItsToolTipButton) {
  // Both boxes have a button of this name, so the path through the box's frame tells them apart.
  EXPECT_FALSE(user_.IsShown("InviteeSearchContactFrame/ToolTipBtn"));
  EXPECT_TRUE(user_.IsShown("HostSearchContactFrame/ToolTipBtn"));
}

}  // namespace
