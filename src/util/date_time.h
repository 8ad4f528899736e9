// Times and the time zone. Seconds count from 1970-01-01 UTC.
#pragma once

#include <windows.h>

#include <cstdint>
#include <ctime>
#include <map>
#include <string>

#include "basalt/local_time.h"

namespace util {

// "time_zone" is the text to show, such as "(GMT+5:30) India Standard Time"; "time_zone_id" the
// zone's key name; "time_zone_offset" the minutes east of UTC, without daylight saving.
using TimeZoneInfo = std::map<std::string, std::string>;

TimeZoneInfo GetTimeZoneInfo();
TimeZoneInfo DescribeTimeZone(const DYNAMIC_TIME_ZONE_INFORMATION& zone);

// Local time as the whole program reads it, the services beneath the views too.
using basalt::FromLocalTime;
using basalt::FromUtcTime;
using basalt::GmTime;
using basalt::PinLocalTimeZone;
using basalt::ToLocalTime;
std::tm GetLocalTimeNow();

// The OLE automation date, in UTC; zero for a time that has none.
double UnixTimeToVariantTime(uint64_t seconds);

// `format` is that of std::put_time.
std::wstring FormatTime(const std::tm& time, const wchar_t* format);

}  // namespace util
