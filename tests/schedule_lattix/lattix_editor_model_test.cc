/*
 * Drives the invitee editor's model without a window: a probe sends it actions and records the UI
 * data it publishes. Each test starts from a list of ada, bo and cy, sent with the open action.
 * Checks during editing read the latest published state, while the list handed back is read from
 * the shared world after the close action.
 */
#include <gmock/gmock.h>

#include "contract/schedule_invite_lattix.h"
#include "demo/core/world.h"
#include "demo/schedule/lattix_invitees.h"
#include "support/demo/demo_world.h"
#include "support/demo/model_probe.h"

namespace demo {
namespace {

using namespace contract::schedule_invite_lattix;
using framework::Variant;
using testing::ElementsAre;
using Kind = LattixInvitees::Kind;

// The id doubles as the name, so a search that finds an entry doesn't show which of the two fields
// matched.
Variant Entry(const char* id) { return Variant::Object({{kAppUid, id}, {kLocalName, id}}); }

Variant Picked(std::initializer_list<const char*> ids) {
  auto picked = Variant::Array();
  for (const char* id : ids) picked.Append(Variant::Object({{kOpenUserId, id}, {kName, ""}}));
  return picked;
}

class LattixEditorModelTest : public testing::Test {
 protected:
  LattixEditorModelTest() {
    window_->SendAction(Action::kOpen,
                        Variant::Object({{kInviteListArray,
                                          Variant::Array({Entry("ada"), Entry("bo"), Entry("cy")})},
                                         {kUserType, 2},
                                         {kPageType, 1}}));
  }

  Variant State() const { return window_->properties.Last(Property::kUiData); }
  std::vector<std::string> Shown() const {
    std::vector<std::string> ids;
    // The named copy keeps the rows alive while the loop refers to them.
    const Variant state = State();
    for (const Variant& row : state[kInviteListArray].AsArray()) ids.push_back(row.GetStr(kAppUid));
    return ids;
  }
  std::vector<std::string> Kept(Kind kind) const {
    std::vector<std::string> ids;
    for (const LattixPerson& person : World::Get<LattixInvitees>().people(kind)) {
      ids.push_back(person.open_userid);
    }
    return ids;
  }

  // Declared before the probe, so the world exists when the model attaches and outlives it.
  test::DemoWorld world_;
  const std::shared_ptr<test::ModelProbe> window_ =
      test::ModelProbe::Attach(kModelId, {Property::kUiData});
};

TEST_F(LattixEditorModelTest, SelectAllTicksOnlyWhatTheSearchShows) {
  // Only "bo" contains a b, so the match ignores case and the spaces around the text.
  window_->SendAction(Action::kSearch, Variant::Object({{kSearchText, " B "}}));
  EXPECT_THAT(Shown(), ElementsAre("bo"));
  window_->SendAction(Action::kSelectAll);
  EXPECT_EQ(State().GetInt32(kSelectAllStatus), kSelected);
  // With all three rows back, one tick of three no longer counts as all selected, and the delete
  // takes bo alone.
  window_->SendAction(Action::kSearch, Variant::Object({{kSearchText, ""}}));
  EXPECT_NE(State().GetInt32(kSelectAllStatus), kSelected);
  window_->SendAction(Action::kDelete);
  EXPECT_THAT(Shown(), ElementsAre("ada", "cy"));

  // No row matches, yet ada and cy remain in the list, so both flags hold.
  window_->SendAction(Action::kSearch, Variant::Object({{kSearchText, "zz"}}));
  EXPECT_TRUE(State().GetBool(kNothingFound));
  EXPECT_TRUE(State().GetBool(kHasUser));
}

TEST_F(LattixEditorModelTest, PicksAreAddedOnceAndTheListGoesBackOnClose) {
  window_->SendAction(Action::kSelect, Variant::Object({{kAppUid, "ada"}}));
  EXPECT_TRUE(State().GetBool(kDeleteEnabled));
  // Of four picks only one is added: cy is already listed, one id is empty and dee comes twice.
  window_->SendAction(Action::kPicked, Picked({"cy", "dee", "", "dee"}));
  EXPECT_THAT(Shown(), ElementsAre("ada", "bo", "cy", "dee"));
  EXPECT_EQ(State()[kInviteListArray][0].GetInt32(kSelectStatus), kSelected) << "Ticks stay";
  window_->SendAction(Action::kDelete);
  window_->SendAction(Action::kClosed, Variant::Object({{kUserType, 2}}));
  EXPECT_THAT(Kept(Kind::kInvitees), ElementsAre("bo", "cy", "dee"));
  EXPECT_TRUE(Kept(Kind::kHosts).empty());
}

}  // namespace
}  // namespace demo
