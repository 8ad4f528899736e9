#include "util/device.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "util/date_time.h"

namespace util {
namespace {

constexpr int64_t kSomeSecond = 1'593'779'696;  // 2020-07-03 12:34:56 UTC.

TEST(DeviceTest, WritesDriverVersionsAndDatesWithoutLeadingZeros) {
  EXPECT_EQ(device::DriverVersionToText(0x0001'0002'0003'FFFF), "1.2.3.65535");
  const SYSTEMTIME date = {.wYear = 2020, .wMonth = 7, .wDay = 3};
  FILETIME time;
  ASSERT_TRUE(SystemTimeToFileTime(&date, &time));
  EXPECT_EQ(device::FileTimeToText(time), "2020/7/3 0:0:0");
}

TEST(DeviceTest, NamesTheUsersCountry) {
  constexpr GEOID kJapan = 122;
  const GEOID original = GetUserGeoID(GEOCLASS_NATION);
  ASSERT_TRUE(SetUserGeoID(kJapan));
  EXPECT_EQ(device::GetGeographicalInfo(), "JP");
  SetUserGeoID(original);
}

TEST(DateTimeTest, DescribesTimeZones) {
  const std::pair<int, std::string> kCases[] = {{-480, "(GMT+8:00)"}, {210, "(GMT-3:30)"},
                                                {-330, "(GMT+5:30)"}, {0, "(GMT+0:00)"},
                                                {300, "(GMT-5:00)"},  {30, "(GMT-0:30)"}};
  for (const auto& [bias, text] : kCases) {
    EXPECT_EQ(DescribeTimeZone({.Bias = bias, .StandardName = L"标准", .TimeZoneKeyName = L"Key"}),
              (TimeZoneInfo{{"time_zone", text + " 标准"},
                            {"time_zone_id", "Key"},
                            {"time_zone_offset", std::to_string(-bias)}}));
  }
}

TEST(DateTimeTest, ConvertsAndFormats) {
  EXPECT_EQ(FormatTime(GmTime(kSomeSecond, 12 * 3600), L"%Y%m%d%H"), L"2020070400");
  std::tm local = ToLocalTime(kSomeSecond);
  EXPECT_EQ(_mktime64(&local), kSomeSecond);
  EXPECT_EQ(UnixTimeToVariantTime(0), 25569.0);
  EXPECT_EQ(UnixTimeToVariantTime(36 * 3600), 25570.5);
}

TEST(DateTimeTest, APinnedZoneKeepsItsDaylightSavingRules) {
  // New York's: daylight saving time from the second Sunday of March to the first of November.
  const TIME_ZONE_INFORMATION kEastern = {
      .Bias = 300,
      .StandardDate = {.wMonth = 11, .wDayOfWeek = 0, .wDay = 1, .wHour = 2},
      .DaylightDate = {.wMonth = 3, .wDayOfWeek = 0, .wDay = 2, .wHour = 2},
      .DaylightBias = -60};
  PinLocalTimeZone(&kEastern);
  const struct {
    int day;  // Of March 2026, whose change is on the 8th.
    const wchar_t* utc;
    const wchar_t* local;
  } kCases[] = {{7, L"07 15:00", L"07 10:00"}, {9, L"09 14:00", L"09 10:00"}};
  for (const auto& [day, utc, local] : kCases) {
    const int64_t seconds =
        FromLocalTime({.tm_hour = 10, .tm_mday = day, .tm_mon = 2, .tm_year = 126});
    EXPECT_EQ(FormatTime(GmTime(seconds, 0), L"%d %H:%M"), utc);
    EXPECT_EQ(FormatTime(ToLocalTime(seconds), L"%d %H:%M"), local);
    EXPECT_EQ(ToLocalTime(seconds).tm_isdst, day > 8);
  }
  // An hour of -1 rolls back into the day before.
  EXPECT_EQ(
      FormatTime(
          ToLocalTime(FromLocalTime({.tm_hour = -1, .tm_mday = 9, .tm_mon = 2, .tm_year = 126})),
          L"%d %H:%M"),
      L"08 23:00");
  PinLocalTimeZone(nullptr);
}

TEST(DateTimeTest, ImpossibleTimesAreDull) {
  EXPECT_EQ(FormatTime(GmTime(INT64_MAX, 1), L"%Y-%m-%d %H:%M"), L"1970-01-01 00:00");
  EXPECT_EQ(FormatTime(ToLocalTime(INT64_MIN), L"%Y-%m-%d %H:%M"), L"1970-01-01 00:00");
  EXPECT_EQ(UnixTimeToVariantTime(UINT64_MAX), 0);
}

}  // namespace
}  // namespace util
