// The computer's local time, as every part of the program reads it: the views and the services
// beneath them alike, so that none shows another day or hour than the rest. Seconds count from
// 1970-01-01 UTC.
#pragma once

#include <windows.h>

#include <cstdint>
#include <ctime>

#include "basalt/export.h"

namespace basalt {

// The fields of an instant, in UTC moved by `offset_seconds`, or in local time. A time that the
// calendar cannot hold gives 1970-01-01 0:00.
BASALT_EXPORT std::tm GmTime(int64_t seconds, int64_t offset_seconds);
BASALT_EXPORT std::tm ToLocalTime(int64_t seconds);

// The instant of calendar fields, read as UTC or as local time. Fields out of range roll over into
// the next unit, as mktime does, and the daylight flag is found, not read. -1 for a time that the
// calendar cannot hold.
BASALT_EXPORT int64_t FromUtcTime(std::tm fields);
BASALT_EXPORT int64_t FromLocalTime(std::tm fields);

// Local times follow this zone instead of the computer's, until it is unpinned with null. For
// tests, which must not depend on the zone of the machine that runs them.
BASALT_EXPORT void PinLocalTimeZone(const TIME_ZONE_INFORMATION* zone);

}  // namespace basalt
