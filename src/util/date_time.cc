#include "util/date_time.h"

#include <oleauto.h>

#include <bit>
#include <cstdlib>
#include <iomanip>
#include <sstream>

#include "contract/home.h"
#include "util/text.h"

namespace util {
namespace {

constexpr int kMinutesPerHour = 60;
constexpr uint64_t kSecondsFrom1601To1970 = 11'644'473'600;
constexpr uint64_t kFileTimeTicksPerSecond = 10'000'000;
// 9999-12-31 23:59:59, the end of the automation calendar.
constexpr uint64_t kLastVariantSecond = 253'402'300'799;

}  // namespace

TimeZoneInfo GetTimeZoneInfo() {
  DYNAMIC_TIME_ZONE_INFORMATION zone = {};
  GetDynamicTimeZoneInformation(&zone);
  return DescribeTimeZone(zone);
}

TimeZoneInfo DescribeTimeZone(const DYNAMIC_TIME_ZONE_INFORMATION& zone) {
  const int offset = -zone.Bias;
  const int distance = std::abs(offset);
  std::ostringstream text;
  text << "(GMT" << (offset < 0 ? '-' : '+') << distance / kMinutesPerHour << ':' << std::setw(2)
       << std::setfill('0') << distance % kMinutesPerHour << ") " << Utf16ToUtf8(zone.StandardName);
  return {{contract::home::kZoneName, text.str()},
          {contract::home::kZoneId, Utf16ToUtf8(zone.TimeZoneKeyName)},
          {contract::home::kZoneOffset, std::to_string(offset)}};
}

std::tm GetLocalTimeNow() { return ToLocalTime(_time64(nullptr)); }

double UnixTimeToVariantTime(uint64_t seconds) {
  if (seconds > kLastVariantSecond) return 0;
  const auto file_time =
      std::bit_cast<FILETIME>((seconds + kSecondsFrom1601To1970) * kFileTimeTicksPerSecond);
  SYSTEMTIME parts;
  double date = 0;
  if (FileTimeToSystemTime(&file_time, &parts)) SystemTimeToVariantTime(&parts, &date);
  return date;
}

std::wstring FormatTime(const std::tm& time, const wchar_t* format) {
  std::wostringstream text;
  text << std::put_time(&time, format);
  return text.str();
}

}  // namespace util
