// New York's time zone, which the schedule tests pin whatever the machine's is, and its days.
#pragma once

#include <windows.h>

#include <ctime>

#include "util/date_time.h"

namespace test {

// Daylight saving time from the second Sunday of March to the first of November, by which the
// tests reckon what the demo and the form must answer, through the system's own rules.
inline constexpr TIME_ZONE_INFORMATION kNewYork = {
    .Bias = 300,
    .StandardDate = {.wMonth = 11, .wDayOfWeek = 0, .wDay = 1, .wHour = 2},
    .DaylightDate = {.wMonth = 3, .wDayOfWeek = 0, .wDay = 2, .wHour = 2},
    .DaylightBias = -60};

// Pins it for as long as it lives.
struct NewYorkPinned {
  NewYorkPinned() { util::PinLocalTimeZone(&kNewYork); }
  ~NewYorkPinned() { util::PinLocalTimeZone(nullptr); }
};

// The first day, two days on or later, whose noon is in standard time and the next day's in
// daylight saving time, at its noon, in the pinned zone.
inline std::tm DayBeforeSpringForward() {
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

}  // namespace test
