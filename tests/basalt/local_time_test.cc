#include "basalt/local_time.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <cstdlib>
#include <ctime>

namespace basalt {
namespace {

// What Windows itself says the computer's zone makes of an instant.
SYSTEMTIME WindowsLocalTime(int64_t seconds) {
  const std::tm utc = GmTime(seconds, 0);
  const SYSTEMTIME universal = {.wYear = static_cast<WORD>(utc.tm_year + 1900),
                                .wMonth = static_cast<WORD>(utc.tm_mon + 1),
                                .wDay = static_cast<WORD>(utc.tm_mday),
                                .wHour = static_cast<WORD>(utc.tm_hour),
                                .wMinute = static_cast<WORD>(utc.tm_min)};
  SYSTEMTIME local = {};
  EXPECT_TRUE(SystemTimeToTzSpecificLocalTime(nullptr, &universal, &local));
  return local;
}

// The C library reads TZ, where it is set, by rules of its own: "Europe/Berlin", as Wine takes the
// zone, it would read as UTC. This one says five hours east, which no zone that the tests run
// under has.
class LocalTime : public testing::Test {
 protected:
  void SetUp() override { SetLibraryZone("TZ=XYZ-5"); }
  void TearDown() override { SetLibraryZone("TZ="); }

  static void SetLibraryZone(const char* setting) {
    _putenv(setting);
    _tzset();
  }
};

// The tests run under several zones of the computer: local time is the zone that Windows has,
// whatever TZ says to the C library.
TEST_F(LocalTime, FollowsTheZoneOfWindowsInWinterAndSummer) {
  constexpr int64_t kInstants[] = {
      1'799'841'600,  // 2027-01-13 12:00 UTC.
      1'815'566'400,  // 2027-07-14 12:00 UTC.
      1'806'289'200,  // 2027-03-28 03:00 UTC, just after Europe's clocks went forward.
  };
  for (const int64_t instant : kInstants) {
    const SYSTEMTIME expected = WindowsLocalTime(instant);
    const std::tm local = ToLocalTime(instant);
    EXPECT_EQ(local.tm_year + 1900, expected.wYear) << instant;
    EXPECT_EQ(local.tm_mon + 1, expected.wMonth) << instant;
    EXPECT_EQ(local.tm_mday, expected.wDay) << instant;
    EXPECT_EQ(local.tm_hour, expected.wHour) << instant;
    EXPECT_EQ(local.tm_min, expected.wMinute) << instant;
    EXPECT_EQ(FromLocalTime(local), instant) << instant;
  }
}

}  // namespace
}  // namespace basalt
