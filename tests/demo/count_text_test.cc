// Counts in words: one of a thing is not "1 hosts".

#include <gmock/gmock.h>

#include "contract/avatar.h"
#include "contract/schedule_search.h"
#include "demo/core/text.h"
#include "support/demo/demo_world.h"
#include "support/demo/model_probe.h"

namespace demo {
namespace {

namespace search = contract::schedule_search;
using test::ModelProbe;

// CountText takes the singular text for exactly 1. Zero goes with the plural, so 0 gives "0 votes"
// just as 2 gives "2 hosts".
TEST(CountText, OneTakesTheSingularText) {
  test::DemoWorld world;
  EXPECT_EQ(CountText(1, "IDS_DEMO_SCHEDULE_ONE_HOST", "IDS_DEMO_SCHEDULE_HOST_COUNT"), "1 host");
  EXPECT_EQ(CountText(2, "IDS_DEMO_SCHEDULE_ONE_HOST", "IDS_DEMO_SCHEDULE_HOST_COUNT"), "2 hosts");
  EXPECT_EQ(CountText(0, "IDS_DEMO_VOTES_ONE", "IDS_DEMO_VOTES_COUNT"), "0 votes");
}

TEST(CountText, TheHostPickerCountsOneHost) {
  test::DemoWorld world;
  // The probe records what the model publishes for the listed property, and Last below reads the
  // newest value.
  const auto box = ModelProbe::Attach(search::kModelId, {search::Property::kSearchTip});
  box->SendAction(search::Action::kOpen,
                  framework::Variant::Object({{search::kUserType, search::UserType::kHost}}));
  // Nothing clears the picker between the rounds, so the picks add up: after u1001 the tip counts
  // 1, after u1002 it counts 2.
  for (const char* user : {"u1001", "u1002"}) {
    box->SendAction(search::Action::kPickMember,
                    framework::Variant::Object({{contract::avatar::kUserId, user}}));
    box->SendAction(search::Action::kComplete);
    EXPECT_EQ(box->properties.Last(search::Property::kSearchTip).GetStr(search::kMemberTip),
              user == std::string("u1001") ? "1 host" : "2 hosts");
  }
}

}  // namespace
}  // namespace demo
