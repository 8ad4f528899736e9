#include <gmock/gmock.h>

#include "demo/account/account.h"
#include "demo/core/world.h"
#include "support/client/client.h"

namespace {

using demo::World;

constexpr wchar_t kSubject[] = L"Quarterly planning";

struct OpenList {
  const char* button;  // What opens it.
  const char* shown;   // What shows while it is open.
};

// Escape closes the list or calendar that is open, gives the keyboard back to what opened it, and
// leaves the form with what was typed; the next Escape closes the form.
TEST(ScheduleEscapeJourney, EscapeClosesTheOpenListFirstAndThenTheForm) {
  test::Client client;
  test::Driver& user = client.user;
  World::Get<demo::Account>().SignIn(demo::Account::Identity::kCompany);
  client.Start();
  user.Click("ScheduleBtn");
  user.Fill("scheduleWnd/SubjectEdit", kSubject);
  user.Click("scheduleWnd/PeriodMeetingButton");
  user.WaitUntilShown("scheduleWnd/PeriodMeetingFrame");

  for (const OpenList& list : {
           OpenList{"scheduleWnd/PeriodEndTimeSelectBtn", "PeroidRepeatRateListView"},
           OpenList{"scheduleWnd/PeriodUntilRuleBtn", "PeriodUntilRuleListView"},
           OpenList{"scheduleWnd/TimeZoneSelectBtn", "TimeZoneListView"},
           OpenList{"scheduleWnd/BeginTimeSelectBtn", "TimeListView"},
           OpenList{"scheduleWnd/EndTimeSelectBtn", "TimeListView"},
           OpenList{"scheduleWnd/StartDate", "DatePickerCalendar"},
           OpenList{"scheduleWnd/EndDate", "DatePickerCalendar"},
       }) {
    SCOPED_TRACE(list.button);
    user.Click(list.button);
    user.WaitUntilShown(list.shown);
    user.Press(VK_ESCAPE);
    user.WaitUntilGone(list.shown);
    EXPECT_TRUE(user.Find(list.button)->HasFocus());
    ASSERT_TRUE(user.IsShown("scheduleWnd/SubjectEdit"));
    EXPECT_EQ(user.TextOf("scheduleWnd/SubjectEdit"), kSubject);
  }
  user.Press(VK_ESCAPE);
  user.WaitUntilGone("scheduleWnd");
}

}  // namespace
