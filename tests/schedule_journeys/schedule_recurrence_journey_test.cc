#include <gmock/gmock.h>

#include <algorithm>
#include <ctime>

#include "demo/account/account.h"
#include "demo/core/world.h"
#include "demo/home/calendar.h"
#include "hv/date_picker.h"
#include "support/client/client.h"
#include "support/gui/calendar.h"
#include "util/date_time.h"

namespace {

using demo::World;
using test::Text;

constexpr wchar_t kSubject[] = L"Morning stand-up";

std::wstring Description(test::Driver& user) {
  return user.TextOf("scheduleWnd/PeriodStatic") + L" " +
         user.TextOf("scheduleWnd/PeriodTipsStatic");
}

// Signed in, the user opens the form from home, names the meeting and makes it a series.
void OpenASeries(test::Client& client) {
  World::Get<demo::Account>().SignIn(demo::Account::Identity::kCompany);
  client.Start();
  client.user.Click("ScheduleBtn");
  client.user.Fill("scheduleWnd/SubjectEdit", kSubject);
  client.user.Click("scheduleWnd/PeriodMeetingButton");
}

// A daily series, ended first by a number of meetings and then by a day, which home then lists.
TEST(ScheduleRecurrenceJourney, TheRuleFollowsEachChoiceAndHomeListsTheSeries) {
  test::Client client;
  test::Driver& user = client.user;
  OpenASeries(client);
  user.WaitUntilShown("scheduleWnd/PeriodMeetingFrame");
  user.Click("scheduleWnd/PeriodEndTimeSelectBtn");
  user.Click(Text(L"Every day"));
  EXPECT_EQ(user.TextOf("scheduleWnd/RepeatEdit"), L"Every day");
  EXPECT_THAT(Description(user), testing::HasSubstr(L"7 meetings"));

  // By count: one more.
  EXPECT_TRUE(user.IsShown("scheduleWnd/PeroidCountFrame"));
  EXPECT_FALSE(user.IsShown("scheduleWnd/PeriodEndDate"));
  user.Click("scheduleWnd/UpCreaseButton");
  EXPECT_EQ(user.TextOf("scheduleWnd/RepeatCountEdit"), L"8");
  EXPECT_THAT(Description(user), testing::HasSubstr(L"8 meetings"));

  // By date: the picker takes the count's place; the third day of the series ends it.
  user.Click("scheduleWnd/PeriodUntilRuleBtn");
  user.Click(Text(L"On a date"));
  EXPECT_EQ(user.TextOf("scheduleWnd/UntilRule"), L"On a date");
  EXPECT_TRUE(user.IsShown("scheduleWnd/PeriodEndDate"));
  EXPECT_FALSE(user.IsShown("scheduleWnd/PeroidCountFrame"));
  // The calendar opens on the day of the eighth meeting; the third is two days after the first.
  const hv::Date shown = user.Find<IHVDatePicker>("scheduleWnd/PeriodEndDate")->GetDate();
  const hv::Date start = user.Find<IHVDatePicker>("scheduleWnd/StartDate")->GetDate();
  std::tm third = {.tm_hour = 12,
                   .tm_mday = start.day + 2,
                   .tm_mon = start.month - 1,
                   .tm_year = start.year - 1900};
  third = util::GmTime(util::FromUtcTime(third), 0);
  user.Click("scheduleWnd/PeriodEndDate");
  test::PickCalendarDay(user, shown, {third.tm_year + 1900, third.tm_mon + 1, third.tm_mday});
  EXPECT_THAT(Description(user), testing::HasSubstr(L"3 meetings"));

  user.Click("scheduleWnd/ScheduleButton");
  user.WaitUntilShown("scheduleInviteWnd");

  // Home lists the series' meetings, a day apart, under one code.
  const std::vector<demo::Appointment> dates =
      World::Get<demo::Calendar>().Upcoming(std::time(nullptr));
  const auto first = std::ranges::find_if(dates, [](const demo::Appointment& date) {
    return date.recurring && date.begin > std::time(nullptr) && date.code.size() > 0;
  });
  ASSERT_NE(first, dates.end());
  EXPECT_EQ(std::ranges::count(dates, first->code, &demo::Appointment::code), 3);
  user.Press(VK_ESCAPE);
  user.WaitUntilGone("scheduleInviteWnd");
  const std::wstring code(first->code.begin(), first->code.end());
  user.WaitUntilShown(Text(code.substr(0, 3) + L" " + code.substr(3, 3) + L" " + code.substr(6)));
}

}  // namespace

namespace {

// A count out of its limits shows its error, and the rule's summary claims no number of meetings
// until the count is mended, when both agree again.
TEST(ScheduleRecurrenceJourney, ACountOutOfItsLimitsAndTheSummaryAgree) {
  test::Client client;
  test::Driver& user = client.user;
  OpenASeries(client);
  user.WaitUntilShown("scheduleWnd/PeroidCountFrame");

  user.Fill("scheduleWnd/RepeatCountEdit", L"999");
  user.WaitUntilShown("scheduleWnd/PeroidCountError");
  EXPECT_THAT(user.TextOf("scheduleWnd/PeroidCountError"), testing::HasSubstr(L"50"));
  EXPECT_THAT(Description(user), testing::Not(testing::HasSubstr(L"meetings")));

  user.Fill("scheduleWnd/RepeatCountEdit", L"12");
  user.WaitUntil([&] { return !user.IsShown("scheduleWnd/PeroidCountError"); });
  EXPECT_THAT(Description(user), testing::HasSubstr(L"12 meetings"));
}

}  // namespace

namespace {

void ChooseEndRule(test::Driver& user, const wchar_t* rule) {
  user.Click("scheduleWnd/PeriodUntilRuleBtn");
  user.Click(Text(rule));
  user.WaitUntil([&] { return user.TextOf("scheduleWnd/UntilRule") == rule; });
}

hv::Date DaysAfter(const hv::Date& day, int days) {
  std::tm fields = {.tm_hour = 12,
                    .tm_mday = day.day + days,
                    .tm_mon = day.month - 1,
                    .tm_year = day.year - 1900};
  fields = util::GmTime(util::FromUtcTime(fields), 0);
  return {fields.tm_year + 1900, fields.tm_mon + 1, fields.tm_mday};
}

// Each end rule keeps what the user last gave it: the day chosen stays when a count is refused
// meanwhile, and the refused count stays as typed, with its error, when the rules are switched.
TEST(ScheduleRecurrenceJourney, EachEndRuleKeepsWhatTheUserGaveIt) {
  test::Client client;
  test::Driver& user = client.user;
  OpenASeries(client);
  user.WaitUntilShown("scheduleWnd/PeroidCountFrame");
  user.Fill("scheduleWnd/RepeatCountEdit", L"9");
  user.WaitUntil([&] { return Description(user).find(L"9 meetings") != std::wstring::npos; });

  // Weekly: the fourth meeting is three weeks after the first, and the day three days after it
  // ends the series there.
  ChooseEndRule(user, L"On a date");
  const auto picker = user.Find<IHVDatePicker>("scheduleWnd/PeriodEndDate");
  const hv::Date start = user.Find<IHVDatePicker>("scheduleWnd/StartDate")->GetDate();
  const hv::Date chosen = DaysAfter(start, 24);
  user.Click("scheduleWnd/PeriodEndDate");
  test::PickCalendarDay(user, picker->GetDate(), chosen);
  EXPECT_THAT(Description(user), testing::HasSubstr(L"4 meetings"));

  ChooseEndRule(user, L"After a number");
  EXPECT_EQ(user.TextOf("scheduleWnd/RepeatCountEdit"), L"9");
  user.Fill("scheduleWnd/RepeatCountEdit", L"999");
  user.WaitUntilShown("scheduleWnd/PeroidCountError");

  ChooseEndRule(user, L"On a date");
  EXPECT_FALSE(user.IsShown("scheduleWnd/PeroidCountError"));
  EXPECT_EQ(picker->GetDate(), chosen);
  EXPECT_THAT(Description(user), testing::HasSubstr(L"4 meetings"));

  ChooseEndRule(user, L"After a number");
  EXPECT_EQ(user.TextOf("scheduleWnd/RepeatCountEdit"), L"999");
  EXPECT_TRUE(user.IsShown("scheduleWnd/PeroidCountError"));
  EXPECT_THAT(Description(user), testing::Not(testing::HasSubstr(L"meetings")));
}

}  // namespace
