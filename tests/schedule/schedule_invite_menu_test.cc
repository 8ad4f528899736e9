/*
 * Checks how a department name is split into a head and a tail, and how the list of suggestions
 * under the invitee box follows its model. The fixture opens the form with both search boxes first
 * and only then fetches the model, on which the tests publish properties as a search would. The
 * driver types, presses keys and reads the frames, and the picks are read back from the actions
 * that the model recorded.
 */
#include "ui/schedule/search/schedule_invite_menu.h"

#include <gmock/gmock.h>

#include "hv/text.h"
#include "schedule/search_box_host.h"

namespace {

using namespace contract::schedule_search;
using framework::Variant;
using test::Sent;
using testing::ElementsAre;
using testing::Pair;

TEST(DepartmentTailTest, TheLastEightUnitsStayInView) {
  // Seven units are too few for a tail, so the head takes them all; at exactly eight it is the
  // head that is empty.
  EXPECT_THAT(SplitDepartmentTail(L"Finance"), Pair(L"Finance", L""));
  EXPECT_THAT(SplitDepartmentTail(L"Research"), Pair(L"", L"Research"));
  // Thirteen units leave five for the head.
  EXPECT_THAT(SplitDepartmentTail(L"Design Studio"), Pair(L"Desig", L"n Studio"));
  // A character of two units is never split.
  EXPECT_THAT(SplitDepartmentTail(L"A\U0001F680bcdefgh"), Pair(L"A", L"\U0001F680bcdefgh"));
}

class ScheduleInviteMenuTest : public SearchBoxTest {
 protected:
  ScheduleInviteMenuTest() {
    Open();
    // The form makes the invitee box before the host box, so the first model belongs to the
    // invitees.
    model_ = runtime_.Models(kModelId).at(0);
  }

  test::RecordingAppRuntime runtime_;
  std::shared_ptr<test::RecordingViewModel> model_;
};

TEST_F(ScheduleInviteMenuTest, RowsShowTheDepartmentWholeInTheirToolTipAndUpStopsAtTheFirst) {
  user_.Fill("InviteeSearchContactFrame/SearchEdit", L"r");
  const std::wstring department = L"Research and Development";
  model_->Publish(
      Property::kSuggestions,
      Variant::Array({Variant::Object({{kNickname, "Kenji"}, {kDepartment, department}}),
                      Variant::Object({{kNickname, "Deepa"}, {kDepartment, "R&D"}})}));
  const auto shown = user_.Find<IHVStatic>("DepartmentStatic");
  EXPECT_EQ(shown->GetToolTip(), department);
  // The static holds the head alone: 24 units less the last eight leave "Research and Dev".
  EXPECT_EQ(shown->GetText() + L"elopment", department);

  model_->actions.Take();
  // The form's key listener hands these to the box while its pop-up is open. Down goes to row 1,
  // the next Up comes back to row 0, and the last Up has no row to go to.
  for (const UINT key : {VK_UP, VK_DOWN, VK_UP, VK_UP, VK_RETURN}) user_.Press(key);
  EXPECT_EQ(model_->actions.Last(Action::kPick), 0);
}

TEST_F(ScheduleInviteMenuTest, TheSearchingFaceGivesWayToTheResults) {
  user_.Fill("InviteeSearchContactFrame/SearchEdit", L"r");
  model_->Publish(Property::kSearching, true);
  EXPECT_TRUE(user_.IsShown("LoadingFrame"));
  EXPECT_FALSE(user_.IsShown("SimMemberQueryListView"));
  // The searching property is not set back to false here: the arrival of suggestions is enough to
  // end the loading face.
  model_->Publish(Property::kSuggestions,
                  Variant::Array({Variant::Object({{kNickname, "Kenji"}})}));
  EXPECT_FALSE(user_.IsShown("LoadingFrame"));
  EXPECT_TRUE(user_.IsShown(test::Text(L"Kenji")));
}

}  // namespace
