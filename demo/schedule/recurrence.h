#pragma once

#include <ctime>
#include <vector>

#include "demo/schedule/form/time_zones.h"

namespace demo {

// How a recurring meeting repeats, and how the series ends.
struct Recurrence {
  enum class Rate { kDaily, kWorkingDays, kWeekly, kFortnightly, kMonthly };
  static constexpr int kMinCount = 2;
  static constexpr int kMaxCount = 50;

  Rate rate = Rate::kWeekly;
  bool ends_by_count = true;
  int count = 7;
  std::time_t last_day = 0;  // The midnight of the last day that may hold one; by date only.

  bool operator==(const Recurrence&) const = default;
};

// The days of a month, 1 to 12, in a year of the Gregorian calendar.
int DaysInMonth(int year, int month);

// The starts of the series' meetings, the first at `first` (always one), at its wall time in the
// meeting's zone, across its changes of offset: at most kMaxCount, and none after the last day.
// Working days and the last day are the zone's too. A monthly series on a day that a month lacks
// meets in that month on its last day.
std::vector<std::time_t> RecurrenceStarts(std::time_t first, const Recurrence& recurrence,
                                          const TimeZone& zone);

}  // namespace demo
