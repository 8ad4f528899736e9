#include "demo/schedule/recurrence.h"

#include <gmock/gmock.h>

#include <ctime>
#include <string>
#include <vector>

#include "basalt/local_time.h"
#include "demo/schedule/form/time_zones.h"

namespace {

using demo::FindTimeZone;
using demo::Recurrence;
using demo::RecurrenceStarts;
using Rate = Recurrence::Rate;

// An instant given by its UTC fields.
std::time_t Utc(int year, int month, int day, int hour, int minute = 0) {
  std::tm fields = {.tm_min = minute,
                    .tm_hour = hour,
                    .tm_mday = day,
                    .tm_mon = month - 1,
                    .tm_year = year - 1900};
  return _mkgmtime(&fields);
}

// "2027-04-05 Mon 09:00", in the zone.
std::string Wall(const demo::TimeZone& zone, std::time_t time) {
  const std::tm fields = demo::WallFields(zone, time);
  static constexpr const char* kDays[] = {"Sun", "Mon", "Tue", "Wed", "Thu", "Fri", "Sat"};
  char text[32] = {};
  std::snprintf(text, sizeof text, "%04d-%02d-%02d %s %02d:%02d", fields.tm_year + 1900,
                fields.tm_mon + 1, fields.tm_mday, kDays[fields.tm_wday], fields.tm_hour,
                fields.tm_min);
  return text;
}

std::vector<std::string> Walls(const demo::TimeZone& zone, const std::vector<std::time_t>& times) {
  std::vector<std::string> walls;
  for (const std::time_t time : times) walls.push_back(Wall(zone, time));
  return walls;
}

struct SeriesCase {
  const char* zone;
  std::time_t first;
  Recurrence recurrence;
  std::vector<std::string> dates;
};

// Each date keeps the first one's wall time in the meeting's zone, whatever offset is in force
// then, and its week days are the zone's, whatever the computer's are.
TEST(RecurrenceTest, DatesKeepTheWallTimeOfTheMeetingsZoneAcrossItsChangesOfOffset) {
  const SeriesCase cases[] = {
      // Sydney's daylight saving ends on the first Sunday of April 2027: 09:00 is 22:00 UTC
      // before it and 23:00 after.
      {"AUS Eastern Standard Time",
       Utc(2027, 3, 22, 22),
       {.rate = Rate::kWeekly, .count = 3},
       {"2027-03-23 Tue 09:00", "2027-03-30 Tue 09:00", "2027-04-06 Tue 09:00"}},
      // New York's begins on the second Sunday of March.
      {"Eastern Standard Time",
       Utc(2027, 3, 12, 14, 30),
       {.rate = Rate::kDaily, .count = 3},
       {"2027-03-12 Fri 09:30", "2027-03-13 Sat 09:30", "2027-03-14 Sun 09:30"}},
      // 09:00 on Monday in Sydney is Sunday in UTC: working days are Sydney's.
      {"AUS Eastern Standard Time",
       Utc(2027, 4, 1, 22),
       {.rate = Rate::kWorkingDays, .count = 4},
       {"2027-04-02 Fri 09:00", "2027-04-05 Mon 09:00", "2027-04-06 Tue 09:00",
        "2027-04-07 Wed 09:00"}},
      // 18:00 on Friday in Los Angeles is Saturday in UTC.
      {"Pacific Standard Time",
       Utc(2027, 1, 9, 2),
       {.rate = Rate::kWorkingDays, .count = 2},
       {"2027-01-08 Fri 18:00", "2027-01-11 Mon 18:00"}},
      // Monthly across Berlin's change, and an end by date at the zone's midnight.
      {"W. Europe Standard Time",
       Utc(2027, 2, 15, 8),
       {.rate = Rate::kMonthly, .ends_by_count = false, .last_day = Utc(2027, 4, 14, 22)},
       {"2027-02-15 Mon 09:00", "2027-03-15 Mon 09:00", "2027-04-15 Thu 09:00"}},
      // A month that lacks the day holds its meeting on its last day, and the next month's is
      // on the day again.
      {"W. Europe Standard Time",
       Utc(2027, 1, 31, 8, 30),
       {.rate = Rate::kMonthly, .count = 5},
       {"2027-01-31 Sun 09:30", "2027-02-28 Sun 09:30", "2027-03-31 Wed 09:30",
        "2027-04-30 Fri 09:30", "2027-05-31 Mon 09:30"}},
      {"UTC",
       Utc(2028, 1, 30, 9),
       {.rate = Rate::kMonthly, .count = 3},
       {"2028-01-30 Sun 09:00", "2028-02-29 Tue 09:00", "2028-03-30 Thu 09:00"}},
      {"UTC",
       Utc(2027, 12, 29, 9),
       {.rate = Rate::kMonthly, .ends_by_count = false, .last_day = Utc(2028, 4, 28, 0)},
       {"2027-12-29 Wed 09:00", "2028-01-29 Sat 09:00", "2028-02-29 Tue 09:00",
        "2028-03-29 Wed 09:00"}},
  };
  for (const SeriesCase& each : cases) {
    const demo::TimeZone& zone = FindTimeZone(each.zone);
    EXPECT_THAT(Walls(zone, RecurrenceStarts(each.first, each.recurrence, zone)),
                testing::ElementsAreArray(each.dates))
        << each.zone << " from " << Wall(zone, each.first);
  }
}

// A series ended by a date holds a meeting on that day, and none on the day after, even at its
// midnight.
TEST(RecurrenceTest, TheLastDayOfASeriesIsItsLast) {
  const demo::TimeZone& tokyo = FindTimeZone("Tokyo Standard Time");
  const std::time_t midnight = Utc(2027, 5, 9, 15);  // 00:00 on 10 May in Tokyo.
  const Recurrence until = {
      .rate = Rate::kDaily, .ends_by_count = false, .last_day = midnight + 2 * 86'400};
  EXPECT_THAT(
      Walls(tokyo, RecurrenceStarts(midnight, until, tokyo)),
      testing::ElementsAre("2027-05-10 Mon 00:00", "2027-05-11 Tue 00:00", "2027-05-12 Wed 00:00"));
}

struct OffsetCase {
  const char* zone;
  std::time_t utc;
  int minutes;
};

// Each rule changes the offset at its own instant: a second before it, the old offset holds.
TEST(RecurrenceTest, ZonesChangeTheirOffsetsAtTheInstantsOfTheirRules) {
  constexpr const char* kNewYork = "Eastern Standard Time";
  constexpr const char* kBerlin = "W. Europe Standard Time";
  constexpr const char* kSydney = "AUS Eastern Standard Time";
  const OffsetCase cases[] = {
      // 02:00 on 14 March and on 7 November 2027, New York's time.
      {kNewYork, Utc(2027, 3, 14, 7) - 1, -300},
      {kNewYork, Utc(2027, 3, 14, 7), -240},
      {kNewYork, Utc(2027, 11, 7, 6) - 1, -240},
      {kNewYork, Utc(2027, 11, 7, 6), -300},
      // 01:00 UTC on the last Sundays of March and of October, which is the 31st.
      {kBerlin, Utc(2027, 3, 28, 1) - 1, 60},
      {kBerlin, Utc(2027, 3, 28, 1), 120},
      {kBerlin, Utc(2027, 10, 31, 1) - 1, 120},
      {kBerlin, Utc(2027, 10, 31, 1), 60},
      // 03:00 on 4 April and 02:00 on 3 October 2027, Sydney's time.
      {kSydney, Utc(2027, 4, 3, 16) - 1, 660},
      {kSydney, Utc(2027, 4, 3, 16), 600},
      {kSydney, Utc(2027, 10, 2, 16) - 1, 600},
      {kSydney, Utc(2027, 10, 2, 16), 660},
      {"India Standard Time", Utc(2027, 7, 1, 0), 330},
  };
  for (const OffsetCase& each : cases) {
    EXPECT_EQ(demo::OffsetMinutesAt(FindTimeZone(each.zone), each.utc), each.minutes)
        << each.zone << " at " << each.utc;
  }
}

TEST(RecurrenceTest, AWallTimeThatTheChangeSkipsReadsAtTheOffsetBeforeIt) {
  const demo::TimeZone& new_york = FindTimeZone("Eastern Standard Time");
  // 02:30 on 14 March 2027 does not exist there; the clocks go from 02:00 to 03:00.
  const std::time_t wall = Utc(2027, 3, 14, 2, 30);
  EXPECT_EQ(demo::InstantOfWallTime(new_york, wall), Utc(2027, 3, 14, 7, 30));
  EXPECT_EQ(demo::InstantOfWallTime(new_york, Utc(2027, 3, 14, 9)), Utc(2027, 3, 14, 13));
  EXPECT_EQ(demo::InstantOfWallTime(new_york, Utc(2027, 3, 13, 9)), Utc(2027, 3, 13, 14));
}

// The computer's zone is the one whose clock local time follows, a pinned one too, in winter and in
// summer: London and UTC agree only half the year.
TEST(RecurrenceTest, TheComputersZoneIsTheOneThatLocalTimeFollows) {
  // The system's rules of each zone: the nth Sunday of a month, 5 for its last.
  const struct {
    TIME_ZONE_INFORMATION zone;
    std::string_view id;
  } kCases[] = {
      {{.Bias = -60,
        .StandardDate = {.wMonth = 10, .wDay = 5, .wHour = 3},
        .DaylightDate = {.wMonth = 3, .wDay = 5, .wHour = 2},
        .DaylightBias = -60},
       "W. Europe Standard Time"},
      {{.Bias = 0,
        .StandardDate = {.wMonth = 10, .wDay = 5, .wHour = 2},
        .DaylightDate = {.wMonth = 3, .wDay = 5, .wHour = 1},
        .DaylightBias = -60},
       "GMT Standard Time"},
      {{.Bias = 300,
        .StandardDate = {.wMonth = 11, .wDay = 1, .wHour = 2},
        .DaylightDate = {.wMonth = 3, .wDay = 2, .wHour = 2},
        .DaylightBias = -60},
       "Eastern Standard Time"},
      {{.Bias = -600,
        .StandardDate = {.wMonth = 4, .wDay = 1, .wHour = 3},
        .DaylightDate = {.wMonth = 10, .wDay = 1, .wHour = 2},
        .DaylightBias = -60},
       "AUS Eastern Standard Time"},
      {{.Bias = -330}, "India Standard Time"},
      {{.Bias = 0}, "UTC"},
  };
  for (const auto& each : kCases) {
    basalt::PinLocalTimeZone(&each.zone);
    for (const std::time_t now : {Utc(2027, 1, 15, 12), Utc(2027, 7, 15, 12)}) {
      EXPECT_EQ(demo::ComputersTimeZone(now).id, each.id) << "at " << now;
    }
  }
  basalt::PinLocalTimeZone(nullptr);
}

}  // namespace
