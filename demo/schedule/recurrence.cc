#include "demo/schedule/recurrence.h"

#include <algorithm>

namespace demo {
namespace {

constexpr int kDaysPerWeek = 7;
constexpr int kSaturday = 6;
constexpr int kSunday = 0;
constexpr std::time_t kHalfDay = 12 * 3600;

// The same wall time of the zone `days` and `months` later. A month that lacks the day holds
// it on its last day: the 31st of January is the 28th of February a month later, never March's 3rd.
std::time_t Later(const TimeZone& zone, std::time_t time, int days, int months) {
  std::tm wall = WallFields(zone, time);
  wall.tm_mday += days;
  if (months != 0) {
    const int month = wall.tm_mon + months;
    const int year = wall.tm_year + 1900 + month / 12;
    wall.tm_mday = std::min(wall.tm_mday, DaysInMonth(year, month % 12 + 1));
    wall.tm_mon = month;
  }
  wall.tm_isdst = 0;
  return InstantOfWallTime(zone, _mkgmtime(&wall));
}

// Days since 1970 of the zone's date at `time`.
std::time_t DayNumber(const TimeZone& zone, std::time_t time) {
  std::tm wall = WallFields(zone, time);
  wall.tm_hour = wall.tm_min = wall.tm_sec = 0;
  return _mkgmtime(&wall) / (2 * kHalfDay);
}

bool IsWorkingDay(const TimeZone& zone, std::time_t time) {
  const int day = WallFields(zone, time).tm_wday;
  return day != kSaturday && day != kSunday;
}

std::time_t Next(const TimeZone& zone, std::time_t first, int index, Recurrence::Rate rate) {
  switch (rate) {
    case Recurrence::Rate::kDaily:
    case Recurrence::Rate::kWorkingDays:
      return Later(zone, first, index, 0);
    case Recurrence::Rate::kWeekly:
      return Later(zone, first, kDaysPerWeek * index, 0);
    case Recurrence::Rate::kFortnightly:
      return Later(zone, first, 2 * kDaysPerWeek * index, 0);
    case Recurrence::Rate::kMonthly:
      return Later(zone, first, 0, index);
  }
  return first;
}

}  // namespace

int DaysInMonth(int year, int month) {
  constexpr int kDays[] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
  const bool leap = (year % 4 == 0 && year % 100 != 0) || year % 400 == 0;
  return month == 2 && leap ? 29 : kDays[(month - 1) % 12];
}

std::vector<std::time_t> RecurrenceStarts(std::time_t first, const Recurrence& recurrence,
                                          const TimeZone& zone) {
  std::vector<std::time_t> starts;
  const bool working_days = recurrence.rate == Recurrence::Rate::kWorkingDays;
  // The last day is the zone's date, whatever the length of that day.
  const std::time_t last_day = DayNumber(zone, recurrence.last_day + kHalfDay);
  // Enough steps for the most meetings even when weekends are skipped.
  for (int index = 0; index < 2 * Recurrence::kMaxCount; ++index) {
    const std::time_t start = Next(zone, first, index, recurrence.rate);
    if (!recurrence.ends_by_count && DayNumber(zone, start) > last_day) break;
    if (working_days && !IsWorkingDay(zone, start)) continue;
    starts.push_back(start);
    const size_t limit = recurrence.ends_by_count ? recurrence.count : Recurrence::kMaxCount;
    if (starts.size() >= limit) break;
  }
  if (starts.empty()) starts.push_back(first);
  return starts;
}

}  // namespace demo
