#include <gmock/gmock.h>

#include <ctime>

#include "demo/account/account.h"
#include "demo/core/world.h"
#include "demo/schedule/form/draft_meeting.h"
#include "hv/date_picker.h"
#include "support/client/client.h"
#include "util/date_time.h"

namespace {

using demo::World;
using test::Text;

// New York's rules, by which the test reckons what the demo must answer.
constexpr TIME_ZONE_INFORMATION kEastern = {
    .Bias = 300,
    .StandardDate = {.wMonth = 11, .wDayOfWeek = 0, .wDay = 1, .wHour = 2},
    .DaylightDate = {.wMonth = 3, .wDayOfWeek = 0, .wDay = 2, .wHour = 2},
    .DaylightBias = -60};

// The next Saturday, two days on or later, whose Sunday New York spends in daylight saving time
// and whose own noon is still in standard time.
std::tm SaturdayBeforeSpringForward() {
  std::tm day = util::ToLocalTime(std::time(nullptr) + 2 * 86'400);
  day.tm_hour = 12;
  day.tm_min = day.tm_sec = 0;
  for (int step = 0; step < 400; ++step, ++day.tm_mday) {
    std::tm next = day;
    next.tm_mday += 1;
    if (!util::ToLocalTime(util::FromLocalTime(day)).tm_isdst &&
        util::ToLocalTime(util::FromLocalTime(next)).tm_isdst) {
      return util::ToLocalTime(util::FromLocalTime(day));
    }
  }
  return day;
}

class ScheduleTimeJourney : public testing::Test {
 protected:
  ScheduleTimeJourney() { util::PinLocalTimeZone(&kEastern); }
  ~ScheduleTimeJourney() override { util::PinLocalTimeZone(nullptr); }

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
    const RECT box = user_.WaitUntilShown("DatePickerCalendar")->GetScreenRect();
    const int months = (day.tm_year + 1900 - shown.year) * 12 + day.tm_mon + 1 - shown.month;
    for (int month = 0; month < months; ++month) {
      user_.ClickAt({box.left + 36 * 6 + 18, box.top + 18});
    }
    std::tm first = day;
    first.tm_mday = 1;
    const int lead = util::ToLocalTime(util::FromLocalTime(first)).tm_wday;
    const int cell = lead + day.tm_mday - 1;
    user_.ClickAt({box.left + 36 * (cell % 7) + 18, box.top + 36 + 26 + 30 * (cell / 7) + 15});
  }

  std::wstring StartShown() {
    return user_.TextOf("scheduleWnd/StartHourEdit") + L":" +
           user_.TextOf("scheduleWnd/StartMinEdit");
  }
  std::wstring EndShown() {
    return user_.TextOf("scheduleWnd/EndHourEdit") + L":" + user_.TextOf("scheduleWnd/EndMinEdit");
  }
  std::time_t DraftBegin() { return World::Get<demo::DraftMeeting>().request.begin; }

  test::Client client_;
  test::Driver& user_ = client_.user;
};

TEST_F(ScheduleTimeJourney, NewYorkKeepsItsWallTimesAcrossTheChangeAndTheEditsStep) {
  OpenForm();
  user_.Click("scheduleWnd/TimeZoneSelectBtn");
  user_.Click(Text(L"(UTC-05:00) New York, Toronto"));
  EXPECT_EQ(user_.TextOf("scheduleWnd/TimeZoneSelectStatic"), L"(UTC-05:00) New York, Toronto");

  // Saturday 10:00 to 11:00 in New York, in standard time.
  std::tm saturday = SaturdayBeforeSpringForward();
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

}  // namespace
