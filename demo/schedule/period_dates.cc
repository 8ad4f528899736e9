/*
 * Turns the dates of a recurring meeting into the rows and texts that describe the series.
 * SeriesDates picks them from the calendar, MakePeriodDates groups them by month, and RuleText and
 * UntilText word the rule and its end through a MeetingClock. What the schedule service keeps of a
 * series comes first; RateOf works the rate out of the gaps when there is no record. The dates
 * must be in order of their begin, on which the grouping, the gaps and the last date rely.
 */
#include "demo/schedule/period_dates.h"

#include <algorithm>
#include <cstdio>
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
// Indexed by tm_wday, so Sunday has to stay first.
constexpr const char* kWeekdays[] = {"IDS_DEMO_SUNDAY",    "IDS_DEMO_MONDAY",   "IDS_DEMO_TUESDAY",
                                     "IDS_DEMO_WEDNESDAY", "IDS_DEMO_THURSDAY", "IDS_DEMO_FRIDAY",
                                     "IDS_DEMO_SATURDAY"};

// The fields of an instant in the series' zone, or in the computer's without one.
std::tm Fields(std::time_t time, const TimeZone* zone) {
  return zone ? WallFields(*zone, time) : LocalTime(time);
}

std::string Clock(std::time_t time, const TimeZone* zone) {
  const std::tm fields = Fields(time, zone);
  // "09:30" and its terminator take 6 of the 8 bytes.
  char text[8];
  std::snprintf(text, sizeof text, "%02d:%02d", fields.tm_hour, fields.tm_min);
  return text;
}

// Days since 1970 of the date of the fields.
int DayNumber(const std::tm& fields) {
  // Just the date is copied, and the time stays at midnight. Read as UTC it is a whole multiple of
  // kDaySeconds whatever daylight saving does in the zone, so the division is exact: January 2,
  // 1970 gives 1.
  std::tm day = {.tm_mday = fields.tm_mday, .tm_mon = fields.tm_mon, .tm_year = fields.tm_year};
  return static_cast<int>(_mkgmtime(&day) / kDaySeconds);
}

// "Today", "Tomorrow" or the day of the week, in the series' zone.
std::string DayNameIn(std::time_t time, std::time_t now, const TimeZone* zone) {
  const std::tm day = Fields(time, zone);
  // Calendar days are compared, not hours: at 23:00 a meeting at 01:00 is already tomorrow's. A
  // date that began yesterday gives -1 and is told by its weekday.
  const int days = DayNumber(day) - DayNumber(Fields(now, zone));
  if (days == 0) return Text("IDS_DEMO_TODAY");
  if (days == 1) return Text("IDS_DEMO_TOMORROW");
  return Text(kWeekdays[day.tm_wday]);
}

int MonthOf(std::time_t time, const TimeZone* zone) {
  const std::tm local = Fields(time, zone);
  // Year and month become one number, so that the same month of two years differs: December 2026
  // is 24323, January 2027 is 24324.
  return (local.tm_year + 1900) * 12 + local.tm_mon;
}

Variant Header(const Appointment& first, size_t count, const TimeZone* zone) {
  const std::tm local = Fields(first.begin, zone);
  const std::string month = Text("IDS_DEMO_PERIOD_MONTH_" + std::to_string(local.tm_mon + 1));
  return Variant::Object(
      {{kType, kHeaderRow},
       {kTitle, Text("IDS_DEMO_PERIOD_MONTH_TITLE", {month, std::to_string(local.tm_year + 1900)})},
       {kSubtitle, Text(count == 1 ? "IDS_DEMO_PERIOD_ONE_DATE" : "IDS_DEMO_PERIOD_DATES",
                        {std::to_string(count)})}});
}

Variant DateRow(const Appointment& date, std::time_t now, bool next, const TimeZone* zone) {
  const std::tm local = Fields(date.begin, zone);
  // A date that begins exactly now has started; MakePeriodDates looks for the next one with a
  // strict comparison, so a row cannot be both.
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
  // The id travels as text, which PeriodMeetingModel parses when the window sends the row back;
  // its question before cancelling a date reuses the date and time texts.
  return Variant::Object({{kType, 1},
                          {kDateText, WrittenDate(local, DateLength::kDay)},
                          {kWeekDateText, DayNameIn(date.begin, now, zone)},
                          {kTimeText, Clock(date.begin, zone) + "–" + Clock(date.end, zone)},
                          {kStateText, state},
                          {kStateTextColor, color},
                          {kPeriodId, std::to_string(date.id)}});
}

}  // namespace

Variant MakePeriodDates(std::span<const Appointment> dates, std::time_t now, const TimeZone* zone) {
  auto rows = Variant::Array();
  // Kept across the months, so that one row at most is marked as next.
  bool next_marked = false;
  // The search starts at the month's own first date, which always matches itself, so end lies
  // beyond month and the loop advances.
  for (auto month = dates.begin(); month != dates.end();) {
    const auto end = std::find_if(month, dates.end(), [&](const Appointment& date) {
      return MonthOf(date.begin, zone) != MonthOf(month->begin, zone);
    });
    rows.Append(Header(*month, static_cast<size_t>(end - month), zone));
    for (auto date = month; date != end; ++date) {
      const bool next = !next_marked && date->begin > now;
      if (next) next_marked = true;
      rows.Append(DateRow(*date, now, next, zone));
    }
    month = end;
  }
  return rows;
}

Recurrence::Rate RateOf(std::span<const Appointment> dates) {
  using Rate = Recurrence::Rate;
  // A single date has no gap to measure, so it passes for weekly.
  if (dates.size() < 2) return Rate::kWeekly;
  // Starts from the whole span, which no gap between ordered dates exceeds. The shortest gap
  // counts because weekends and cancelled dates only widen the others: Friday to Monday is 3 days
  // in a series of working days.
  std::time_t shortest = dates.back().begin - dates.front().begin;
  bool weekend = false;
  for (size_t i = 0; i < dates.size(); ++i) {
    const int weekday = LocalTime(dates[i].begin).tm_wday;
    weekend = weekend || weekday == 0 || weekday == 6;
    if (i > 0) shortest = std::min(shortest, dates[i].begin - dates[i - 1].begin);
  }
  // Half a day is added to round to the nearest day. When the clocks go forward, a daily gap lasts
  // 23 hours: (82800 + 43200) / 86400 still gives 1.
  const auto days = (shortest + kDaySeconds / 2) / kDaySeconds;
  // One date on a Saturday or Sunday, by the computer's zone, is enough to make the series daily.
  if (days <= 1) return weekend ? Rate::kDaily : Rate::kWorkingDays;
  if (days <= 7) return Rate::kWeekly;
  if (days <= 14) return Rate::kFortnightly;
  return Rate::kMonthly;
}

std::string RuleText(Recurrence::Rate rate, const Appointment& first, const TimeZone* zone) {
  const MeetingClock clock = MeetingClock::In(zone);
  const std::string rule = DescribeRate(rate, first.begin, first.end, clock);
  if (!zone) return rule;
  return Text("IDS_DEMO_RECUR_RULE_IN_ZONE", {rule, clock.ZoneText(first.begin)});
}

std::string UntilText(std::span<const Appointment> dates, const TimeZone* zone) {
  if (dates.empty()) return {};
  return DescribeUntil(dates.size(), dates.back().begin, MeetingClock::In(zone));
}

std::vector<Appointment> SeriesDates(std::string_view code, std::time_t now) {
  std::vector<Appointment> dates = World::Get<Calendar>().Upcoming(now);
  // The code alone is not enough: a date that does not recur is dropped even if it shares the
  // code.
  std::erase_if(dates,
                [&](const Appointment& date) { return date.code != code || !date.recurring; });
  return dates;
}

std::string SeriesRuleText(std::string_view code, std::span<const Appointment> dates) {
  if (dates.empty()) return {};
  const ScheduledMeeting* kept = World::Get<ScheduleService>().FindSeries(code);
  if (!kept) return RuleText(RateOf(dates), dates.front());
  // Told by the series' own times, which a first date that was changed alone does not have.
  const Appointment series = {.begin = kept->request.begin, .end = kept->request.end};
  // RuleText reads no more than begin and end of the appointment, so its other fields can keep
  // their defaults.
  return RuleText(kept->request.recurrence.rate, series, SeriesTimeZone(code));
}

const TimeZone* SeriesTimeZone(std::string_view code) {
  const ScheduledMeeting* kept = World::Get<ScheduleService>().FindSeries(code);
  if (!kept || kept->request.time_zone_id.empty()) return nullptr;
  const TimeZone& zone = FindTimeZone(kept->request.time_zone_id);
  // Compared by address, so both functions must return elements of one list. The computer's zone
  // is asked for at each call and not remembered.
  return &zone == &ComputersTimeZone(std::time(nullptr)) ? nullptr : &zone;
}

}  // namespace demo
