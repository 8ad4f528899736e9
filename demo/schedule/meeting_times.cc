/*
 * Turns stored UTC instants into wall-clock texts, in a chosen time zone or the computer's, and
 * fills an invitation with a meeting's times. A MeetingClock holds no more than a zone pointer, so
 * the same clock can word a rule, its end and its dates without the zone being chosen again. Dates
 * and times pass through Fields, the one place that applies an offset. InvitationTo prefers what
 * the scheduling service keeps and falls back on the calendar's dates for the rest.
 */
#include "demo/schedule/meeting_times.h"

#include <string>
#include <vector>

#include "demo/account/account.h"
#include "demo/core/text.h"
#include "demo/core/world.h"
#include "demo/home/calendar.h"
#include "demo/invite/invitation.h"
#include "demo/schedule/form/time_zones.h"
#include "demo/schedule/period_dates.h"
#include "demo/schedule/schedule_service.h"

namespace demo {

// The clock keeps a pointer into the list of zones, so the elements of TimeZones() have to outlive
// it. An id that matches nothing leaves the pointer null.
MeetingClock MeetingClock::Of(std::string_view time_zone_id) {
  MeetingClock clock;
  for (const TimeZone& zone : TimeZones()) {
    if (zone.id == time_zone_id) clock.zone_ = &zone;
  }
  return clock;
}

MeetingClock MeetingClock::In(const TimeZone* zone) {
  MeetingClock clock;
  clock.zone_ = zone;
  return clock;
}

std::tm MeetingClock::Fields(std::time_t utc) const {
  if (!zone_) return LocalTime(utc);
  // The offset is asked for at this very instant, so two dates on either side of a daylight saving
  // change each get their own. At UTC+11:00 it is 660 minutes, or 39600 seconds: 22:00 UTC becomes
  // 09:00 of the next day, which gmtime_s then splits without applying the computer's zone.
  const std::time_t wall = utc + std::time_t{OffsetMinutesAt(*zone_, utc)} * 60;
  std::tm fields = {};
  gmtime_s(&fields, &wall);
  return fields;
}

std::string MeetingClock::Date(std::time_t utc) const {
  return WrittenDate(Fields(utc), DateLength::kDayAndYear);
}

std::string MeetingClock::Format(std::time_t utc, const char* pattern) const {
  const std::tm fields = Fields(utc);
  // Room for 31 characters and the terminator; strftime leaves the buffer unspecified when the
  // result is longer, so patterns must stay short.
  char text[32] = {};
  std::strftime(text, sizeof text, pattern, &fields);
  return text;
}

std::string MeetingClock::ZoneText(std::time_t utc) const {
  return zone_ ? DescribeTimeZone(*zone_, utc) : std::string();
}

std::string DescribeRate(Recurrence::Rate rate, std::time_t begin, std::time_t end,
                         const MeetingClock& clock) {
  using Rate = Recurrence::Rate;
  // The weekday and the day of the month are read in the clock's zone, as near midnight they can
  // differ from those in UTC.
  const std::tm day = clock.Fields(begin);
  std::string when;
  switch (rate) {
    case Rate::kDaily:
      when = Text("IDS_DEMO_RECUR_DAILY");
      break;
    case Rate::kWorkingDays:
      when = Text("IDS_DEMO_SCHEDULE_EVERY_WORKING_DAY");
      break;
    case Rate::kWeekly:
    case Rate::kFortnightly:
      // tm_wday counts from 0 for Sunday, so a Thursday asks for IDS_DEMO_WEEK_DAY_4.
      when =
          Text(rate == Rate::kWeekly ? "IDS_DEMO_RECUR_WEEKLY_ON" : "IDS_DEMO_RECUR_FORTNIGHTLY_ON",
               {Text("IDS_DEMO_WEEK_DAY_" + std::to_string(day.tm_wday))});
      break;
    case Rate::kMonthly:
      when = Text("IDS_DEMO_RECUR_MONTHLY_ON", {std::to_string(day.tm_mday)});
      break;
  }
  return Text("IDS_DEMO_RECUR_RULE", {when, clock.Clock(begin), clock.Clock(end)});
}

std::string DescribeUntil(size_t count, std::time_t last_begin, const MeetingClock& clock) {
  const std::tm last = clock.Fields(last_begin);
  return Text("IDS_DEMO_RECUR_UNTIL",
              {std::to_string(count), WrittenDate(last, DateLength::kDayAndYear)});
}

namespace {

// What the scheduling service keeps of a date: its own record, else that of its series.
const ScheduledMeeting* ScheduledAs(const Appointment& date) {
  const ScheduleService& service = World::Get<ScheduleService>();
  if (const ScheduledMeeting* kept = service.Find(date.id)) return kept;
  return date.recurring ? service.FindSeries(date.code) : nullptr;
}

}  // namespace

const TimeZone* OwnTimeZone(const Appointment& date) {
  const ScheduledMeeting* scheduled = ScheduledAs(date);
  if (!scheduled) return nullptr;
  const TimeZone* zone = MeetingClock::Of(scheduled->request.time_zone_id).zone();
  // Zones are compared by address, which relies on ComputersTimeZone returning an element of the
  // list that Of searches.
  return zone == &ComputersTimeZone(std::time(nullptr)) ? nullptr : zone;
}

InvitedMeeting InvitationTo(const Appointment& date, const MeetingInfo& meeting) {
  const ScheduleService& service = World::Get<ScheduleService>();
  // Looked up apart from the date's own record, since that one may describe a single date while
  // the rate and the rule's times must be those of the series.
  const ScheduledMeeting* series = date.recurring ? service.FindSeries(date.code) : nullptr;
  const ScheduledMeeting* scheduled = ScheduledAs(date);
  InvitedMeeting invited{.meeting = meeting,
                         .host = World::Get<Account>().nickname(),
                         .begin = date.begin,
                         .end = date.end,
                         .time_zone_id = scheduled ? scheduled->request.time_zone_id : ""};
  // Who may join, and whether they wait to be let in, as it was scheduled.
  if (scheduled) {
    invited.membership = scheduled->request.WhoMayJoin();
    invited.meeting.waiting_room = scheduled->request.waiting_room;
  }
  if (!date.recurring) return invited;
  // With 0 for the present no date counts as ended, so the first begin and the count include past
  // dates that the calendar still holds.
  const std::vector<Appointment> dates = SeriesDates(date.code, 0);
  if (dates.empty()) return invited;
  invited.series =
      InvitedMeeting::Series{.rate = series ? series->request.recurrence.rate : RateOf(dates),
                             .first_begin = dates.front().begin,
                             .first_end = dates.front().end,
                             .last_begin = dates.back().begin,
                             .count = dates.size()};
  if (series) {
    invited.series->rule_begin = series->request.begin;
    invited.series->rule_end = series->request.end;
  }
  for (const Appointment& each : dates) invited.series->dates.push_back({each.begin, each.end});
  return invited;
}

}  // namespace demo
