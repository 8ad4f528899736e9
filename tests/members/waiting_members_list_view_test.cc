// The waiting room's list, on models that say what the test tells them to.
#include "ui/inmeeting/view/members/waiting_members_list_view.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <initializer_list>
#include <string>
#include <vector>

#include "contract/waiting_members.h"
#include "support/gui/driver.h"
#include "support/runtime/recording_runtime.h"
#include "uikit/element/element_helpers.h"
#include "waiting_list_host.h"

namespace {

using framework::Variant;
using test::Sent;
using testing::ElementsAre;
using testing::IsEmpty;
namespace row = contract::waiting_member;
using namespace contract::waiting_members;

// Ids are kept in the order of the calls and repeats stay in, so a test can check both the order
// of the reports and how often a member was reported.
class RecordingDelegate : public IWaitingMemberActionDelegate {
 public:
  void OnWaitingMemberAction(const Variant& member) override {
    ids.push_back(member.GetStr(kUserId));
  }
  std::vector<std::string> ids;
};

// The tests compare whole payloads with this value, so a field added or changed here alters what
// the rows show and also what a hover is expected to carry.
Variant Entry(const char* id) {
  return Variant::Object({{kUserId, id},
                          {kNickname, std::string("Guest ") + id},
                          {kAllowText, "Allow"},
                          {kRemoveText, "Remove"},
                          {kBusyWording, "One moment"}});
}

Variant Entries(std::initializer_list<const char*> ids) {
  auto entries = Variant::Array();
  for (const char* id : ids) entries.Append(Entry(id));
  return entries;
}

class WaitingListTest : public testing::Test {
 protected:
  // What was done, without the hovers that name the member: the pointer entering a row, and a
  // click selecting it, each send one.
  std::vector<Sent> Deeds(const std::string& hovered) {
    std::vector<Sent> deeds;
    // Take() empties the record as it returns it, so a second call in the same test sees only what
    // was sent since the first.
    for (Sent& sent : model_->actions.Take()) {
      // The match is on the whole entry: a hover that names another member stays in the result and
      // fails the caller's comparison.
      if (sent == Sent(Action::kHover, Entry(hovered.c_str()))) continue;
      deeds.push_back(std::move(sent));
    }
    return deeds;
  }

  hv::Ref<IHVFrame> InRow(int index, const wchar_t* name) { return list_.InRow(index, name); }
  // Counts up from row 0 to the first one that is not laid out, so the result is the number of
  // rows on view and not the length of the array given to the list.
  int RowCount() {
    int count = 0;
    while (list_.Row(count)) ++count;
    return count;
  }

  // The order of these members matters: the list is built on the runtime's model and holds the
  // delegate and the driver, so it comes last and is destroyed first.
  test::RecordingAppRuntime runtime_;
  const test::RecordingRuntime::ModelPtr model_ = runtime_.Model(kModelId);
  RecordingDelegate delegate_;
  test::Driver user_;
  test::WaitingListHost list_{&delegate_, user_};
};

TEST_F(WaitingListTest, ButtonsActOnTheMemberOfTheRowLastEntered) {
  list_->UpdateUserList(Entries({"ada", "bob"}));
  EXPECT_EQ(user_.TextOf(InRow(1, L"nickName")), L"Guest bob");
  EXPECT_EQ(user_.TextOf(InRow(1, L"allowActionBtn")), L"Allow");
  // Each row's model hears which member it shows.
  const auto rows = runtime_.Models(row::kModelId);
  // Stops the test before rows[1] is read if the two entries did not produce two row models.
  ASSERT_EQ(rows.size(), 2u);
  EXPECT_EQ(rows[1]->actions.Last(row::Action::kShowMember), Entry("bob"));

  // kOperate carries just the operation, so the hover sent before it is what tells the model which
  // member is meant.
  user_.Hover(InRow(1, L"nickName"));
  user_.Click(InRow(1, L"allowActionBtn"));
  user_.Click(InRow(1, L"removeActionBtn"));
  EXPECT_EQ(model_->actions.Last(Action::kHover), Entry("bob"));
  EXPECT_THAT(Deeds("bob"),
              ElementsAre(Sent(Action::kOperate, static_cast<int>(Operation::kAllow)),
                          Sent(Action::kOperate, static_cast<int>(Operation::kRemove))));
}

TEST_F(WaitingListTest, AButtonPressedFromTheKeyboardActsOnItsOwnRow) {
  list_->UpdateUserList(Entries({"ada", "bob"}));
  user_.Hover(InRow(0, L"nickName"));
  // The pointer still rests on ada's row, so the last hover would go on naming ada if the key
  // press did not name bob itself.
  InRow(1, L"removeActionBtn")->SetFocus();
  user_.Press(VK_SPACE);
  EXPECT_EQ(model_->actions.Last(Action::kHover), Entry("bob"));
  EXPECT_EQ(model_->actions.Last(Action::kOperate), static_cast<int>(Operation::kRemove));
}

TEST_F(WaitingListTest, RowsPassedOnTheWayToTheOpenMenuNameNobody) {
  list_->UpdateUserList(Entries({"ada", "bob"}));
  user_.Hover(InRow(0, L"nickName"));
  user_.Click(InRow(0, L"moreItemBtn"));
  // Drops the hover and the opening of the menu, so that the check below sees nothing but what the
  // change of selection sends.
  model_->actions.Take();
  // The menu's entry is about ada however the pointer gets there.
  const auto list = FindChildListView(list_.window(), L"waitingMemberListView");
  list->SetSelectedIndex(1);
  EXPECT_THAT(model_->actions.Take(), IsEmpty());
}

TEST_F(WaitingListTest, SearchResultsAreCutFromTheEnd) {
  // Seven entries with a limit of 5 leave a to e, so row 4, the last, is e.
  list_->UpdateSearchUserList(Entries({"a", "b", "c", "d", "e", "f", "g"}), 5);
  EXPECT_EQ(RowCount(), 5);
  EXPECT_EQ(user_.TextOf(InRow(4, L"nickName")), L"Guest e");
  list_->UpdateSearchUserList(Entries({"a", "b"}), 0);
  EXPECT_EQ(RowCount(), 0);
  // A value that is no array counts as an empty list.
  list_->UpdateUserList(Variant());
  EXPECT_EQ(RowCount(), 0);
  // The limit belongs to the search call: the 0 given above does not hold back a plain update.
  list_->UpdateUserList(Entries({"a", "b"}));
  EXPECT_EQ(RowCount(), 2);
}

TEST_F(WaitingListTest, ReportsTheListedMembersThatItHolds) {
  list_->UpdateUserList(Entries({"ada", "bob", "cy"}));
  // The result follows the order of the list held, not of the array passed in: ada comes before
  // cy, zed is not held and bob is not named, and cy is reported twice because it is passed twice.
  list_->ReportListedMembers(Entries({"cy", "zed", "ada", "cy"}));
  EXPECT_THAT(delegate_.ids, ElementsAre("ada", "cy", "cy"));

  delegate_.ids.clear();
  // With no id on either side, the two must not count as the same member.
  auto nameless = Variant::Array({Variant::Object({{kNickname, "Ada"}})});
  list_->UpdateUserList(nameless);
  list_->ReportListedMembers(nameless);
  EXPECT_THAT(delegate_.ids, IsEmpty());
}

TEST_F(WaitingListTest, TheMoreMenuOpensBesideTheRightButtonAndSendsItsEntry) {
  auto items = Variant::Array();
  items.Append(Variant::Object({{kId, 0}, {kTitle, "Allow"}}));
  items.Append(Variant::Object({{kId, 1}, {kTitle, "Keep out"}}));
  // The string ahead of the real group has to be skipped without losing the entries of the group
  // after it.
  model_->Publish(Property::kMenuGroups,
                  Variant::Array({Variant("not a group"), Variant::Object({{kItems, items}})}));
  list_->UpdateUserList(Entries({"ada"}));

  for (const bool docked : {false, true}) {
    list_->SetDocked(docked);
    user_.Hover(InRow(0, L"nickName"));
    user_.Click(InRow(0, L"moreItemBtn"));
    // The test looks for this title because "Allow" is also the text of a button in the row.
    const auto entry = user_.WaitUntilShown(test::Text(L"Keep out"));
    // Undocked, the menu lines up with the allow button; docked, with the more button, to within 8
    // units at the left edge.
    const hv::Ref<IHVFrame> anchor = InRow(0, docked ? L"moreItemBtn" : L"allowActionBtn");
    EXPECT_NEAR(entry->GetScreenRect().left, anchor->GetScreenRect().left, 8) << docked;
    user_.Click(entry);
    EXPECT_THAT(Deeds("ada"),
                ElementsAre(Sent(Action::kOpenMore),
                            Sent(Action::kOperate, static_cast<int>(Operation::kMoreEntry))));
  }
}

TEST_F(WaitingListTest, ABusyRowShowsItsWordingInPlaceOfTheButtons) {
  list_->UpdateUserList(Entries({"ada"}));
  const auto row_model = runtime_.Model(row::kModelId);
  // State 1 swaps the buttons for the wording, which comes from the list's entry as this value has
  // none; state 2 below brings the buttons back.
  row_model->Publish(row::Property::kUserInfo,
                     Variant::Object({{row::kNickname, "Ada Lovelace"},
                                      {row::kOperationState, 1},
                                      {row::kShowOrganization, true},
                                      {row::kOrganization, "Analytical Engines"}}));
  EXPECT_EQ(user_.TextOf(InRow(0, L"JoinWording")), L"One moment");
  for (const wchar_t* button : {L"allowActionBtn", L"removeActionBtn", L"moreItemBtn"}) {
    EXPECT_FALSE(InRow(0, button)->IsVisible()) << button;
  }
  EXPECT_EQ(user_.TextOf(InRow(0, L"nickName")), L"Ada Lovelace");
  // The name has 18 characters, so its first five and last five remain around the dots.
  EXPECT_EQ(user_.TextOf(InRow(0, L"rankInformation")), L"Analy...gines");
  // The list's next update names the visitor again and leaves the row's second line alone.
  list_->UpdateUserList(Entries({"ada"}));
  EXPECT_EQ(user_.TextOf(InRow(0, L"rankInformation")), L"Analy...gines");

  // The organization is still sent here, so it is the flag alone that hides the second line.
  row_model->Publish(row::Property::kUserInfo,
                     Variant::Object({{row::kNickname, "Ada Lovelace"},
                                      {row::kOperationState, 2},
                                      {row::kShowOrganization, false},
                                      {row::kOrganization, "Analytical Engines"}}));
  EXPECT_TRUE(InRow(0, L"allowActionBtn")->IsVisible());
  EXPECT_FALSE(InRow(0, L"JoinWording")->IsVisible());
  EXPECT_FALSE(InRow(0, L"rankInformation")->IsVisible());
}

TEST_F(WaitingListTest, AnEntryWithoutItsTextsKeepsThoseItHad) {
  list_->UpdateUserList(Entries({"ada"}));
  auto bare = Variant::Array();
  // The button texts are taken together or not at all: "Let in" comes without a text for removal
  // or the busy wording, so "Allow" stays, while the nickname changes on its own.
  bare.Append(Variant::Object({{kUserId, "ada"}, {kNickname, "Ada"}, {kAllowText, "Let in"}}));
  list_->UpdateUserList(bare);
  EXPECT_EQ(user_.TextOf(InRow(0, L"nickName")), L"Ada");
  EXPECT_EQ(user_.TextOf(InRow(0, L"allowActionBtn")), L"Allow");
  EXPECT_TRUE(InRow(0, L"removeActionBtn")->IsVisible());
}

TEST(WaitingRowText, OrganisationsKeepBothEnds) {
  EXPECT_EQ(ShortenOrganization(L"Harborline"), L"Harborline");
  // Eleven characters is the longest name left whole; at twelve, F and G give way to the dots.
  EXPECT_EQ(ShortenOrganization(L"ABCDEFGHIJK"), L"ABCDEFGHIJK");
  EXPECT_EQ(ShortenOrganization(L"ABCDEFGHIJKL"), L"ABCDE...HIJKL");
  EXPECT_EQ(ShortenOrganization(L""), L"");
}

}  // namespace
