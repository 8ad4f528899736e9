#include <gmock/gmock.h>

#include <ctime>

#include "demo/account/account.h"
#include "demo/core/world.h"
#include "demo/schedule/form/draft_meeting.h"
#include "hv/date_picker.h"
#include "schedule_form/new_york.h"
#include "support/client/client.h"
#include "support/gui/calendar.h"
#include "util/date_time.h"

namespace {

using demo::World;
using test::Text;

class ScheduleTimeJourney : public testing::Test {
 protected:
  void OpenForm() {
    World::Get<demo::Account>().SignIn(demo::Account::Identity::kCompany);
    client_.Start();
    user_.Click("ScheduleBtn");
    user_.WaitUntilShown("scheduleWnd/TimeZoneSelectFrame");
  }

  // Opens the start's calendar, on the month of its day, and picks a day, moving months on.
  void PickStartDay(const std::tm& day) {
    const hv::Date shown = user_.Find<IHVDatePicker>("scheduleWnd/StartDate")->GetDate();
    user_.Click("scheduleWnd/StartDate");
    test::PickCalendarDay(user_, shown, {day.tm_year + 1900, day.tm_mon + 1, day.tm_mday});
  }

  std::wstring StartShown() {
    return user_.TextOf("scheduleWnd/StartHourEdit") + L":" +
           user_.TextOf("scheduleWnd/StartMinEdit");
  }
  std::wstring EndShown() {
    return user_.TextOf("scheduleWnd/EndHourEdit") + L":" + user_.TextOf("scheduleWnd/EndMinEdit");
  }
  std::time_t DraftBegin() { return World::Get<demo::DraftMeeting>().request.begin; }

  const test::NewYorkPinned new_york_;
  test::Client client_;
  test::Driver& user_ = client_.user;
};

TEST_F(ScheduleTimeJourney, NewYorkKeepsItsWallTimesAcrossTheChangeAndTheEditsStep) {
  OpenForm();
  user_.Click("scheduleWnd/TimeZoneSelectBtn");
  user_.Click(Text(L"(UTC-05:00) New York, Toronto"));
  EXPECT_EQ(user_.TextOf("scheduleWnd/TimeZoneSelectStatic"), L"(UTC-05:00) New York, Toronto");

  // Saturday 10:00 to 11:00 in New York, in standard time. The changes fall on Sundays.
  std::tm saturday = test::DayBeforeSpringForward();
  PickStartDay(saturday);
  user_.Fill("scheduleWnd/StartHourEdit", L"10");
  user_.Fill("scheduleWnd/StartMinEdit", L"0");
  saturday.tm_hour = 10;
  EXPECT_EQ(DraftBegin(), util::FromLocalTime(saturday));
  EXPECT_EQ(StartShown(), L"10:00");
  EXPECT_EQ(EndShown(), L"11:00");

  // The Sunday after the change: the same wall times, an hour earlier in UTC.
  std::tm sunday = saturday;
  sunday.tm_mday += 1;
  PickStartDay(util::ToLocalTime(util::FromLocalTime(sunday)));
  EXPECT_EQ(DraftBegin(), util::FromLocalTime(sunday));
  EXPECT_EQ(DraftBegin() - util::FromLocalTime(saturday), 23 * 3600);
  EXPECT_EQ(StartShown(), L"10:00");
  EXPECT_EQ(EndShown(), L"11:00");
  EXPECT_EQ(user_.TextOf("scheduleWnd/TimeZoneSelectStatic"), L"(UTC-04:00) New York, Toronto");

  // The arrows step the hour and the minute round the clock, and the end follows the start.
  user_.Click("scheduleWnd/StartMinEdit");
  user_.Press(VK_DOWN);
  EXPECT_EQ(StartShown(), L"10:59");
  user_.Press(VK_LEFT);
  user_.Press(VK_UP);
  EXPECT_EQ(StartShown(), L"11:59");
  EXPECT_EQ(EndShown(), L"12:59");
  EXPECT_EQ(DraftBegin(), util::FromLocalTime(sunday) + 3600 + 59 * 60);
}

// The offset in force moves with the date; another zone chosen after that reads the rows at the
// offset that they were shown in, so that the meeting keeps its instant.
TEST_F(ScheduleTimeJourney, AnotherZoneAfterTheChangeKeepsTheInstant) {
  OpenForm();
  user_.Click("scheduleWnd/TimeZoneSelectBtn");
  user_.Click(Text(L"(UTC-05:00) New York, Toronto"));
  std::tm saturday = test::DayBeforeSpringForward();
  PickStartDay(saturday);
  user_.Fill("scheduleWnd/StartHourEdit", L"10");
  user_.Fill("scheduleWnd/StartMinEdit", L"0");
  std::tm sunday = saturday;
  sunday.tm_mday += 1;
  sunday.tm_hour = 10;
  PickStartDay(util::ToLocalTime(util::FromLocalTime(sunday)));
  EXPECT_EQ(user_.TextOf("scheduleWnd/TimeZoneSelectStatic"), L"(UTC-04:00) New York, Toronto");
  const std::time_t begin = DraftBegin();
  EXPECT_EQ(begin, util::FromLocalTime(sunday));

  // 10:00 in New York's summer time is 14:00 UTC, 23:00 in Tokyo.
  user_.Click("scheduleWnd/TimeZoneSelectBtn");
  user_.Click(Text(L"(UTC+09:00) Tokyo"));
  EXPECT_EQ(StartShown(), L"23:00");
  EXPECT_EQ(EndShown(), L"00:00");
  EXPECT_EQ(DraftBegin(), begin);
}

}  // namespace
