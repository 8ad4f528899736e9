#include "demo/schedule/period_dates.h"

#include <algorithm>
#include <string>

#include "contract/period_meeting.h"
#include "demo/core/text.h"
#include "demo/core/world.h"
#include "demo/schedule/meeting_times.h"
#include "demo/schedule/schedule_service.h"

namespace demo {
namespace {

using namespace contract::period_meeting;
using framework::Variant;

constexpr char kStartedColor[] = "#0C914B";
constexpr char kNextColor[] = "#006FFF";
constexpr int kDaySeconds = 24 * 60 * 60;

int MonthOf(std::time_t time) {
  const std::tm local = LocalTime(time);
  return (local.tm_year + 1900) * 12 + local.tm_mon;
}

Variant Header(const Appointment& first, size_t count) {
  const std::tm local = LocalTime(first.begin);
  const std::string month = Text("IDS_DEMO_PERIOD_MONTH_" + std::to_string(local.tm_mon + 1));
  return Variant::Object(
      {{kType, kHeaderRow},
       {kTitle, Text("IDS_DEMO_PERIOD_MONTH_TITLE", {month, std::to_string(local.tm_year + 1900)})},
       {kSubtitle, Text(count == 1 ? "IDS_DEMO_PERIOD_ONE_DATE" : "IDS_DEMO_PERIOD_DATES",
                        {std::to_string(count)})}});
}

Variant DateRow(const Appointment& date, std::time_t now, bool next) {
  const std::tm local = LocalTime(date.begin);
  const bool started = date.begin <= now;
  std::string state = Text("IDS_DEMO_SCHEDULE_NOT_STARTED");
  std::string color;
  if (started) {
    state = Text("IDS_DEMO_ROW_STARTED");
    color = kStartedColor;
  } else if (next) {
    state = Text("IDS_DEMO_PERIOD_NEXT");
    color = kNextColor;
  }
  return Variant::Object({{kType, 1},
                          {kDateText, Text("IDS_DEMO_PERIOD_DAY", {std::to_string(local.tm_mon + 1),
                                                                   std::to_string(local.tm_mday)})},
                          {kWeekDateText, DayName(LocalDay(date.begin), now)},
                          {kTimeText, LocalClock(date.begin) + "–" + LocalClock(date.end)},
                          {kStateText, state},
                          {kStateTextColor, color},
                          {kPeriodId, std::to_string(date.id)}});
}

}  // namespace

Variant MakePeriodDates(std::span<const Appointment> dates, std::time_t now) {
  auto rows = Variant::Array();
  bool next_marked = false;
  for (auto month = dates.begin(); month != dates.end();) {
    const auto end = std::find_if(month, dates.end(), [&](const Appointment& date) {
      return MonthOf(date.begin) != MonthOf(month->begin);
    });
    rows.Append(Header(*month, static_cast<size_t>(end - month)));
    for (auto date = month; date != end; ++date) {
      const bool next = !next_marked && date->begin > now;
      if (next) next_marked = true;
      rows.Append(DateRow(*date, now, next));
    }
    month = end;
  }
  return rows;
}

Recurrence::Rate RateOf(std::span<const Appointment> dates) {
  using Rate = Recurrence::Rate;
  if (dates.size() < 2) return Rate::kWeekly;
  std::time_t shortest = dates.back().begin - dates.front().begin;
  bool weekend = false;
  for (size_t i = 0; i < dates.size(); ++i) {
    const int weekday = LocalTime(dates[i].begin).tm_wday;
    weekend = weekend || weekday == 0 || weekday == 6;
    if (i > 0) shortest = std::min(shortest, dates[i].begin - dates[i - 1].begin);
  }
  const auto days = (shortest + kDaySeconds / 2) / kDaySeconds;
  if (days <= 1) return weekend ? Rate::kDaily : Rate::kWorkingDays;
  if (days <= 7) return Rate::kWeekly;
  if (days <= 14) return Rate::kFortnightly;
  return Rate::kMonthly;
}

std::string RuleText(Recurrence::Rate rate, const Appointment& first) {
  return DescribeRate(rate, first.begin, first.end, MeetingClock());
}

std::string UntilText(std::span<const Appointment> dates) {
  if (dates.empty()) return {};
  return DescribeUntil(dates.size(), dates.back().begin, MeetingClock());
}

std::vector<Appointment> SeriesDates(std::string_view code, std::time_t now) {
  std::vector<Appointment> dates = World::Get<Calendar>().Upcoming(now);
  std::erase_if(dates,
                [&](const Appointment& date) { return date.code != code || !date.recurring; });
  return dates;
}

std::string SeriesRuleText(std::string_view code, std::span<const Appointment> dates) {
  if (dates.empty()) return {};
  const ScheduledMeeting* kept = World::Get<ScheduleService>().FindSeries(code);
  return RuleText(kept ? kept->request.recurrence.rate : RateOf(dates), dates.front());
}

}  // namespace demo
