#pragma once

#include <ctime>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "demo/home/calendar.h"
#include "demo/schedule/form/time_zones.h"
#include "demo/schedule/recurrence.h"
#include "framework/variant.h"

namespace demo {

// The texts of a series are told in the zone that it was scheduled in, which they name, when that
// is not the computer's; a null zone is the computer's.
//
// The rows of contract/period_meeting.h for the dates of one series, in their order: a header
// over each month with the number of its dates, then the dates. The one under way is marked, and
// so is the next.
framework::Variant MakePeriodDates(std::span<const Appointment> dates, std::time_t now,
                                   const TimeZone* zone = nullptr);

// How the dates repeat, for a series that only the calendar knows.
Recurrence::Rate RateOf(std::span<const Appointment> dates);

// "Every working day, 09:30–09:45" and "7 meetings, the last on 1/8/2027".
std::string RuleText(Recurrence::Rate rate, const Appointment& first,
                     const TimeZone* zone = nullptr);
std::string UntilText(std::span<const Appointment> dates, const TimeZone* zone = nullptr);

// The dates of the recurring meeting of that code that have not ended by `now`.
std::vector<Appointment> SeriesDates(std::string_view code, std::time_t now);
// How they repeat: as the schedule service keeps the series, or else as they lie.
std::string SeriesRuleText(std::string_view code, std::span<const Appointment> dates);
// The zone of a series that the schedule service keeps, when it is not the computer's; else null.
const TimeZone* SeriesTimeZone(std::string_view code);

}  // namespace demo
