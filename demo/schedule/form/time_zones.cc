#include "demo/schedule/form/time_zones.h"

#include <algorithm>
#include <cstdio>
#include <cstdlib>

#include "basalt/local_time.h"
#include "demo/core/text.h"

namespace demo {
namespace {

constexpr int kMinutesPerHour = 60;
constexpr int kSecondsPerMinute = 60;
constexpr int kSecondsPerHour = 3600;
constexpr int kSunday = 0;
constexpr std::time_t kHalfYear = 182 * 24 * kSecondsPerHour;

constexpr TimeZone kZones[] = {
    {"UTC", 0, DaylightRule::kNone, "IDS_DEMO_ZONE_UTC", "IDS_DEMO_ZONE_SHORT_UTC"},
    {"China Standard Time", 480, DaylightRule::kNone, "IDS_DEMO_ZONE_BEIJING",
     "IDS_DEMO_ZONE_SHORT_BEIJING"},
    {"Tokyo Standard Time", 540, DaylightRule::kNone, "IDS_DEMO_ZONE_TOKYO",
     "IDS_DEMO_ZONE_SHORT_TOKYO"},
    {"India Standard Time", 330, DaylightRule::kNone, "IDS_DEMO_ZONE_KOLKATA",
     "IDS_DEMO_ZONE_SHORT_KOLKATA"},
    {"AUS Eastern Standard Time", 600, DaylightRule::kAustralia, "IDS_DEMO_ZONE_SYDNEY",
     "IDS_DEMO_ZONE_SHORT_SYDNEY"},
    {"GMT Standard Time", 0, DaylightRule::kEurope, "IDS_DEMO_ZONE_LONDON",
     "IDS_DEMO_ZONE_SHORT_LONDON"},
    {"W. Europe Standard Time", 60, DaylightRule::kEurope, "IDS_DEMO_ZONE_BERLIN",
     "IDS_DEMO_ZONE_SHORT_BERLIN"},
    {"Eastern Standard Time", -300, DaylightRule::kUnitedStates, "IDS_DEMO_ZONE_NEW_YORK",
     "IDS_DEMO_ZONE_SHORT_NEW_YORK"},
    {"Pacific Standard Time", -480, DaylightRule::kUnitedStates, "IDS_DEMO_ZONE_LOS_ANGELES",
     "IDS_DEMO_ZONE_SHORT_LOS_ANGELES"},
};

// The instant of a wall time read as UTC.
std::time_t UtcOf(int year, int month, int day, int hour) {
  std::tm fields = {.tm_hour = hour, .tm_mday = day, .tm_mon = month - 1, .tm_year = year - 1900};
  return _mkgmtime(&fields);
}

int WeekDayOf(int year, int month, int day) {
  const std::time_t time = UtcOf(year, month, day, 0);
  std::tm fields;
  gmtime_s(&fields, &time);
  return fields.tm_wday;
}

// The day of the month of its `nth` Sunday; a `nth` of 5 or more is the last.
int NthSunday(int year, int month, int nth) {
  const int first = 1 + (kSunday - WeekDayOf(year, month, 1) + 7) % 7;
  int day = first + 7 * (nth - 1);
  const int days_in_month = month == 4 || month == 6 || month == 9 || month == 11 ? 30 : 31;
  while (day > days_in_month) day -= 7;
  return day;
}

int YearOf(std::time_t utc, int offset_minutes) {
  const std::time_t local = utc + std::time_t{offset_minutes} * kSecondsPerMinute;
  std::tm fields;
  gmtime_s(&fields, &local);
  return fields.tm_year + 1900;
}

bool KeepsDaylightTime(const TimeZone& zone, std::time_t utc) {
  const int standard = zone.standard_minutes;
  const int year = YearOf(utc, standard);
  const std::time_t standard_seconds = std::time_t{standard} * kSecondsPerMinute;
  switch (zone.rule) {
    case DaylightRule::kNone:
      return false;
    case DaylightRule::kUnitedStates: {
      // Both changes at 2:00 of the wall time in force before them.
      const std::time_t begins = UtcOf(year, 3, NthSunday(year, 3, 2), 2) - standard_seconds;
      const std::time_t ends =
          UtcOf(year, 11, NthSunday(year, 11, 1), 2) - standard_seconds - kSecondsPerHour;
      return utc >= begins && utc < ends;
    }
    case DaylightRule::kEurope:
      return utc >= UtcOf(year, 3, NthSunday(year, 3, 5), 1) &&
             utc < UtcOf(year, 10, NthSunday(year, 10, 5), 1);
    case DaylightRule::kAustralia: {
      // South of the equator the summer spans the turn of the year.
      const std::time_t ends =
          UtcOf(year, 4, NthSunday(year, 4, 1), 3) - standard_seconds - kSecondsPerHour;
      const std::time_t begins = UtcOf(year, 10, NthSunday(year, 10, 1), 2) - standard_seconds;
      return utc < ends || utc >= begins;
    }
  }
  return false;
}

// Minutes east of UTC of the computer's local time at that instant.
int LocalOffsetMinutes(std::time_t utc) {
  return static_cast<int>((basalt::FromUtcTime(basalt::ToLocalTime(utc)) - utc) /
                          kSecondsPerMinute);
}

}  // namespace

std::span<const TimeZone> TimeZones() { return kZones; }

const TimeZone& FindTimeZone(std::string_view id) {
  const auto found = std::ranges::find(kZones, id, &TimeZone::id);
  return found != std::end(kZones) ? *found : kZones[0];
}

int OffsetMinutesAt(const TimeZone& zone, std::time_t utc) {
  return zone.standard_minutes + (KeepsDaylightTime(zone, utc) ? kMinutesPerHour : 0);
}

std::tm WallFields(const TimeZone& zone, std::time_t utc) {
  const std::time_t wall = utc + std::time_t{OffsetMinutesAt(zone, utc)} * kSecondsPerMinute;
  std::tm fields = {};
  gmtime_s(&fields, &wall);
  return fields;
}

std::time_t InstantOfWallTime(const TimeZone& zone, std::time_t wall) {
  // From the standard offset, a look at the offset in force there, and a second one, which settles
  // it when a change of offset lay between.
  std::time_t instant = wall - std::time_t{zone.standard_minutes} * kSecondsPerMinute;
  for (int look = 0; look < 2; ++look) {
    instant = wall - std::time_t{OffsetMinutesAt(zone, instant)} * kSecondsPerMinute;
  }
  return instant;
}

const TimeZone& ComputersTimeZone(std::time_t now) {
  // The computer's clock as every part of the program reads it, which a test may pin. Its offsets
  // in both halves of the year tell the zones apart that agree in one of them.
  const std::time_t later = now + kHalfYear;
  const int offset_now = LocalOffsetMinutes(now);
  const int offset_later = LocalOffsetMinutes(later);
  for (const TimeZone& zone : kZones) {
    if (OffsetMinutesAt(zone, now) == offset_now && OffsetMinutesAt(zone, later) == offset_later)
      return zone;
  }
  for (const TimeZone& zone : kZones) {
    if (OffsetMinutesAt(zone, now) == offset_now) return zone;
  }
  return kZones[0];
}

const TimeZone& MeetingTimeZone(std::string_view id, std::time_t now) {
  return id.empty() ? ComputersTimeZone(now) : FindTimeZone(id);
}

std::time_t FormTime(int64_t seconds) {
  constexpr int64_t kYear3000 = 32503680000;
  constexpr int64_t kDay = 24 * 60 * 60;  // Room for the widest offset either way.
  if (seconds == 0) return 0;             // No time yet.
  return static_cast<std::time_t>(std::clamp<int64_t>(seconds, kDay, kYear3000 - kDay));
}

std::string DescribeTimeZone(const TimeZone& zone, std::time_t utc) {
  const int offset = OffsetMinutesAt(zone, utc);
  char text[16] = {};
  std::snprintf(text, sizeof text, "(UTC%c%02d:%02d)", offset < 0 ? '-' : '+',
                std::abs(offset) / kMinutesPerHour, std::abs(offset) % kMinutesPerHour);
  return std::string(text) + " " + Text(zone.city_text);
}

std::tm DraftTimeZone::Fields(std::time_t utc) const { return WallFields(*zone, utc); }

std::string DraftTimeZone::WallTime(std::time_t utc) const {
  const std::tm fields = Fields(utc);
  char text[8] = {};
  std::snprintf(text, sizeof text, "%02d:%02d", fields.tm_hour, fields.tm_min);
  return text;
}

}  // namespace demo
