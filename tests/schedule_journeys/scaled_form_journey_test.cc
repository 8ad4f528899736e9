#include <gmock/gmock.h>

#include "demo/account/account.h"
#include "demo/core/world.h"
#include "hv/button.h"
#include "hv/dpi.h"
#include "schedule_form/form_driving.h"
#include "support/client/client.h"

namespace {

// A user whose screen is at 150 % schedules a meeting: the check boxes and switches in the form
// answer the mouse as they do at 100 %.
class ScaledScheduleFormJourney : public testing::Test {
 protected:
  ScaledScheduleFormJourney() { hv::dpi::SetDPIScale(1.5); }
  ~ScaledScheduleFormJourney() override { hv::dpi::SetDPIScale(original_); }

  const float original_ = hv::dpi::GetDPIScale();
  test::Client client_;
  test::Driver& user_ = client_.user;
};

TEST_F(ScaledScheduleFormJourney, ClicksToggleTheChecksAndSwitches) {
  demo::World::Get<demo::Account>().SignIn(demo::Account::Identity::kCompany);
  client_.Start();
  user_.Click("ScheduleBtn");
  user_.WaitUntilShown("scheduleWnd/ScheduleView");

  for (const char* name : {"scheduleWnd/PeriodMeetingButton", "scheduleWnd/PasswordButton",
                           "scheduleWnd/SimultaneousBtn"}) {
    const auto button = user_.Find<IHVCheckButton>(name);
    ASSERT_TRUE(button) << name;
    // The subject's edit has the focus first, as it has when the form opens.
    test::ScrollFormTo(user_, user_.Find("scheduleWnd/SubjectEdit"));
    user_.Click("scheduleWnd/SubjectEdit");
    test::ScrollFormTo(user_, button);
    const bool was_checked = button->IsChecked();
    user_.Click(button);
    EXPECT_NE(button->IsChecked(), was_checked) << name;
  }
}

}  // namespace
