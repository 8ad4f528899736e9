#include "basalt/local_time.h"

#include <bit>
#include <optional>

namespace basalt {
namespace {

constexpr uint64_t kSecondsFrom1601To1970 = 11'644'473'600;
constexpr uint64_t kFileTimeTicksPerSecond = 10'000'000;
// 3000-12-31 23:59:59. The C library refuses later times, and any before 1970.
constexpr int64_t kLastCalendarSecond = 32'535'215'999;
constexpr std::tm kEpoch = {.tm_mday = 1, .tm_year = 70, .tm_wday = 4};

bool IsInCalendar(int64_t seconds) { return seconds >= 0 && seconds <= kLastCalendarSecond; }

std::optional<TIME_ZONE_INFORMATION>& PinnedZone() {
  static std::optional<TIME_ZONE_INFORMATION> zone;
  return zone;
}

SYSTEMTIME ToSystemTime(const std::tm& fields) {
  return {.wYear = static_cast<WORD>(fields.tm_year + 1900),
          .wMonth = static_cast<WORD>(fields.tm_mon + 1),
          .wDayOfWeek = static_cast<WORD>(fields.tm_wday),
          .wDay = static_cast<WORD>(fields.tm_mday),
          .wHour = static_cast<WORD>(fields.tm_hour),
          .wMinute = static_cast<WORD>(fields.tm_min),
          .wSecond = static_cast<WORD>(fields.tm_sec)};
}

int64_t ToSeconds(const SYSTEMTIME& time) {
  FILETIME file_time = {};
  if (!SystemTimeToFileTime(&time, &file_time)) return -1;
  const uint64_t ticks = std::bit_cast<uint64_t>(file_time);
  return static_cast<int64_t>(ticks / kFileTimeTicksPerSecond) -
         static_cast<int64_t>(kSecondsFrom1601To1970);
}

// The computer's zone as Windows keeps it, with the rules of `year`. The C library is not asked: it
// reads TZ, where that is set, by rules of its own, and would then disagree with the zone that
// Windows and its users see. A year's rules are read once on each thread.
TIME_ZONE_INFORMATION ComputerZone(int year) {
  struct Kept {
    int year = 0;
    TIME_ZONE_INFORMATION zone = {};
  };
  thread_local Kept kept;
  if (kept.year == year) return kept.zone;
  DYNAMIC_TIME_ZONE_INFORMATION dynamic = {};
  TIME_ZONE_INFORMATION zone = {};
  const bool has_dynamic = GetDynamicTimeZoneInformation(&dynamic) != TIME_ZONE_ID_INVALID;
  // Without daylight saving time by the user's choice, the zone in force has no changes.
  if (!has_dynamic || dynamic.DynamicDaylightTimeDisabled ||
      !GetTimeZoneInformationForYear(static_cast<USHORT>(year), &dynamic, &zone)) {
    GetTimeZoneInformation(&zone);
  }
  kept = {.year = year, .zone = zone};
  return zone;
}

// Through a zone's rules, which the C library does not know.
std::tm ToZoneLocalTime(int64_t seconds, const TIME_ZONE_INFORMATION& zone) {
  SYSTEMTIME utc = ToSystemTime(GmTime(seconds, 0));
  SYSTEMTIME local = {};
  if (!IsInCalendar(seconds) || !SystemTimeToTzSpecificLocalTime(&zone, &utc, &local))
    return kEpoch;
  std::tm fields = GmTime(ToSeconds(local), 0);
  fields.tm_isdst = ToSeconds(local) - seconds != -60LL * zone.Bias;
  return fields;
}

int64_t FromZoneLocalTime(std::tm fields, const TIME_ZONE_INFORMATION& zone) {
  const int64_t wall = FromUtcTime(fields);
  SYSTEMTIME local = ToSystemTime(GmTime(wall, 0));
  SYSTEMTIME utc = {};
  if (wall < 0 || !TzSpecificLocalTimeToSystemTime(&zone, &local, &utc)) return -1;
  return ToSeconds(utc);
}

}  // namespace

std::tm GmTime(int64_t seconds, int64_t offset_seconds) {
  __time64_t sum = 0;
  if (__builtin_add_overflow(seconds, offset_seconds, &sum) || !IsInCalendar(sum)) return kEpoch;
  std::tm time;
  return _gmtime64_s(&time, &sum) == 0 ? time : kEpoch;
}

std::tm ToLocalTime(int64_t seconds) {
  if (PinnedZone()) return ToZoneLocalTime(seconds, *PinnedZone());
  if (!IsInCalendar(seconds)) return kEpoch;
  return ToZoneLocalTime(seconds, ComputerZone(GmTime(seconds, 0).tm_year + 1900));
}

int64_t FromUtcTime(std::tm fields) {
  fields.tm_isdst = 0;
  const int64_t seconds = _mkgmtime64(&fields);
  return IsInCalendar(seconds) ? seconds : -1;
}

int64_t FromLocalTime(std::tm fields) {
  if (PinnedZone()) return FromZoneLocalTime(fields, *PinnedZone());
  const int64_t wall = FromUtcTime(fields);
  if (wall < 0) return -1;
  const int64_t seconds = FromZoneLocalTime(fields, ComputerZone(GmTime(wall, 0).tm_year + 1900));
  return IsInCalendar(seconds) ? seconds : -1;
}

void PinLocalTimeZone(const TIME_ZONE_INFORMATION* zone) {
  PinnedZone() = zone ? std::optional(*zone) : std::nullopt;
}

}  // namespace basalt
