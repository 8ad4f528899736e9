/*
 * Sends the demo's form model the actions that the form would send and checks the properties and
 * states it publishes in answer. A probe attached to the model records them. Scheduling is
 * answered after a server delay, which the tests pass by moving a manual clock.
 */
#include <gmock/gmock.h>

#include <ctime>

#include "basalt/timer.h"
#include "contract/schedule_form.h"
#include "demo/core/text.h"
#include "demo/schedule/form/schedule_form_model.h"
#include "demo/schedule/schedule_service.h"
#include "support/demo/demo_world.h"
#include "support/demo/model_probe.h"

namespace demo {
namespace {

using namespace contract::schedule_form;
using framework::Variant;

// Country code and languages are the same for each row, so only the number can make the server
// refuse one.
Variant Row(const char* number) {
  return Variant::Object(
      {{kPhoneArea, "1"},
       {kPhoneNo, number},
       {kLanguageList, Variant::Array({Variant::Object({{kLanguage, "en"}, {kIdentifier, 1}}),
                                       Variant::Object({{kLanguage, "zh"}, {kIdentifier, 2}})})}});
}

class ScheduleInterpretationModelTest : public testing::Test {
 protected:
  ScheduleInterpretationModelTest() {
    view_ = test::ModelProbe::Attach(
        kModelId, {framework::Id(Property::kInterpretation), framework::Id(Property::kInterpreters),
                   framework::Id(Property::kInterpretationTip)});
  }

  void Schedule(const Variant& rows) {
    // The meeting starts a day from now (86,400 seconds) and lasts an hour, which keeps it in the
    // future whenever the test runs.
    const auto begin = static_cast<uint64_t>(std::time(nullptr) + 86'400);
    view_->SendAction(Action::kSchedule, Variant::Object({{kSubject, "Interpreted review"},
                                                          {kBeginTime, begin},
                                                          {kEndTime, begin + 3600},
                                                          {kSiEnable, true},
                                                          {kSiMemberList, rows}}));
    // The answer is due only after this delay; before the clock moves there is no result to check.
    clock_.Advance(kServerDelayMs);
  }

  // Declared before the world, so the clock exists when the world is built and is destroyed after
  // it.
  basalt::ManualClock clock_;
  test::DemoWorld world_;
  std::shared_ptr<test::ModelProbe> view_;
};

// Only members of the organisation may interpret: the server names the rows of the others.
TEST_F(ScheduleInterpretationModelTest, AnInterpreterWhoIsNoMemberIsRefusedOnTheirRow) {
  // Taken from the service's own colleagues, so this number is a member's whatever the demo data
  // holds.
  const std::string colleague = World::Get<ScheduleService>().colleagues()[0].phone_no;
  Schedule(Variant::Array({Row(colleague.c_str()), Row("2025550199")}));
  EXPECT_EQ(view_->states.Take().back().id, static_cast<int>(State::kFailed));
  // The answer keeps the order and number of the rows sent, and the place of an error names its
  // row: index 0 is the colleague and has none, index 1 is the stranger.
  const Variant rows = view_->properties.Last(Property::kInterpreters)[kMemberList];
  ASSERT_EQ(rows.AsArray().size(), 2u);
  EXPECT_FALSE(rows[0].Has(kError));
  EXPECT_EQ(rows[1][kError],
            Variant::Object({{kErrorCode, kNumberRefused},
                             {kErrorMessage, Text("IDS_DEMO_FORM_SIM_NOT_MEMBER")}}));

  // Forgets the first refusal, so the count below concerns the second attempt alone: a success
  // publishes no rows.
  view_->properties.Take();
  Schedule(Variant::Array({Row(colleague.c_str())}));
  EXPECT_EQ(view_->states.Take().back().id, static_cast<int>(State::kUpdated));
  EXPECT_EQ(view_->properties.Count(Property::kInterpreters), 0);
}

TEST_F(ScheduleInterpretationModelTest, TheTipShowsWhileThePointerIsOverItsButton) {
  // The section is on offer from the start, before any action is sent.
  EXPECT_TRUE(view_->properties.Last(Property::kInterpretation).GetBool(kShowMeetingSimultaneous));
  view_->SendAction(Action::kSimTipEntered);
  EXPECT_TRUE(view_->properties.Last(Property::kInterpretationTip).GetBool(kIsShowSiTips));
  view_->SendAction(Action::kSimTipLeft);
  EXPECT_FALSE(view_->properties.Last(Property::kInterpretationTip).GetBool(kIsShowSiTips));
}

}  // namespace
}  // namespace demo
