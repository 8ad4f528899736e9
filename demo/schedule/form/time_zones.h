#pragma once

#include <cstdint>
#include <ctime>
#include <span>
#include <string>
#include <string_view>

namespace demo {

// When a zone keeps daylight saving time, as its law has it.
enum class DaylightRule {
  kNone,
  kUnitedStates,  // From 2:00 on March's second Sunday to 2:00 on November's first.
  kEurope,        // From 1:00 UTC on March's last Sunday to 1:00 UTC on October's last.
  kAustralia,     // From 2:00 on October's first Sunday to 3:00 on April's first.
};

// A time zone that the schedule form offers.
struct TimeZone {
  std::string_view id;   // Its key name on Windows.
  int standard_minutes;  // East of UTC.
  DaylightRule rule;
  std::string_view city_text;   // Of demo/resources/strings.
  std::string_view short_text;  // "Sydney time", where a list has little room.
};

// A time that the form sends, between the epoch and the year 3000, which the calendar's functions
// read: what the form sends comes from outside too. Zero, for no time yet, stays.
std::time_t FormTime(int64_t seconds);

std::span<const TimeZone> TimeZones();
// The first zone when none has that id.
const TimeZone& FindTimeZone(std::string_view id);

// Minutes east of UTC at that instant, daylight saving included.
int OffsetMinutesAt(const TimeZone& zone, std::time_t utc);
// The wall time of an instant there, as the fields of its day and time.
std::tm WallFields(const TimeZone& zone, std::time_t utc);
// The instant at which the zone's clocks show `wall` (the wall time counted as if it were UTC).
// A wall time that a change of offset skips reads at the offset in force before it.
std::time_t InstantOfWallTime(const TimeZone& zone, std::time_t wall);
// The zone of the computer's local time, which a test may pin: the one that the form offers with
// its offsets now and half a year on, else one at its offset now.
const TimeZone& ComputersTimeZone(std::time_t now);
// The zone that a meeting's times were chosen in: the computer's when it names none.
const TimeZone& MeetingTimeZone(std::string_view id, std::time_t now);
// "(UTC+08:00) Beijing, Shanghai", with the offset in force at that instant.
std::string DescribeTimeZone(const TimeZone& zone, std::time_t utc);

// The zone in which the schedule form shows the draft meeting's times. An object of the world.
struct DraftTimeZone {
  const TimeZone* zone = &TimeZones().front();

  // The wall time of an instant there.
  std::tm Fields(std::time_t utc) const;
  // "08:30".
  std::string WallTime(std::time_t utc) const;
};

}  // namespace demo
