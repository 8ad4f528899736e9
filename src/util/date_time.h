// Times and the time zone. Seconds count from 1970-01-01 UTC.
#pragma once

#include <windows.h>

#include <cstdint>
#include <ctime>
#include <map>
#include <string>

namespace util {

// "time_zone" is the text to show, such as "(GMT+5:30) India Standard Time"; "time_zone_id" the
// zone's key name; "time_zone_offset" the minutes east of UTC, without daylight saving.
using TimeZoneInfo = std::map<std::string, std::string>;

TimeZoneInfo GetTimeZoneInfo();
TimeZoneInfo DescribeTimeZone(const DYNAMIC_TIME_ZONE_INFORMATION& zone);

// A time that the calendar cannot hold gives 1970-01-01 0:00.
std::tm GmTime(int64_t seconds, int64_t offset_seconds);
std::tm ToLocalTime(int64_t seconds);
std::tm GetLocalTimeNow();

// The instant of calendar fields, read as UTC or as the computer's local time. Fields out of range
// roll over into the next unit, as mktime does, and the daylight flag is found, not read. -1 for a
// time that the calendar cannot hold.
int64_t FromUtcTime(std::tm fields);
int64_t FromLocalTime(std::tm fields);

// Local times follow this zone instead of the computer's, until it is unpinned with null. For
// tests, which must not depend on the zone of the machine that runs them.
void PinLocalTimeZone(const TIME_ZONE_INFORMATION* zone);

// The OLE automation date, in UTC; zero for a time that has none.
double UnixTimeToVariantTime(uint64_t seconds);

// `format` is that of std::put_time.
std::wstring FormatTime(const std::tm& time, const wchar_t* format);

}  // namespace util
