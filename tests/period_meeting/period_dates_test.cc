/*
 * Checks how the dates of a series are worded, by calling the functions that build the rows and
 * the rule text directly, with no model or window in between. One test hands over appointments it
 * made itself and compares the day names in the rows; the other schedules real series through the
 * service and looks for the zone in their rule.
 */
#include "demo/schedule/period_dates.h"

#include <gmock/gmock.h>

#include <ctime>
#include <string>
#include <vector>

#include "contract/period_meeting.h"
#include "demo/account/account.h"
#include "demo/core/text.h"
#include "demo/core/world.h"
#include "demo/home/calendar.h"
#include "demo/schedule/form/time_zones.h"
#include "demo/schedule/schedule_service.h"
#include "support/demo/demo_world.h"

namespace demo {
namespace {

using namespace contract::period_meeting;
using framework::Variant;

// Indexed by tm_wday, which counts from Sunday as 0, so the order must stay as it is.
constexpr const char* kWeekdays[] = {"IDS_DEMO_SUNDAY",    "IDS_DEMO_MONDAY",   "IDS_DEMO_TUESDAY",
                                     "IDS_DEMO_WEDNESDAY", "IDS_DEMO_THURSDAY", "IDS_DEMO_FRIDAY",
                                     "IDS_DEMO_SATURDAY"};

class PeriodDatesTest : public testing::Test {
 protected:
  test::DemoWorld world_;
};

// A date names its day by how far it lies from today: today, tomorrow, and then its weekday.
TEST_F(PeriodDatesTest, ADateIsTodayTomorrowOrItsWeekday) {
  // A fixed noon stands in for the present, so the hour at which the test runs doesn't matter; the
  // date of day 0 begins at 13:00, an hour later.
  const std::time_t noon = LocalDay(std::time(nullptr), 0, 12 * 60);
  std::vector<Appointment> dates;
  std::vector<std::string> expected;
  // Both edges of the weekday range: 2 is the first day past tomorrow, 6 the last before today's
  // weekday comes round again. From a Wednesday they give Friday and Tuesday.
  for (const int days : {0, 1, 2, 6}) {
    const std::time_t begin = LocalDay(noon, days, 13 * 60);
    dates.push_back({.id = static_cast<uint64_t>(days + 1), .begin = begin, .end = begin + 1800});
    expected.push_back(days == 0   ? Text("IDS_DEMO_TODAY")
                       : days == 1 ? Text("IDS_DEMO_TOMORROW")
                                   : Text(kWeekdays[LocalTime(begin).tm_wday]));
  }
  std::vector<std::string> names;
  const Variant rows = MakePeriodDates(dates, noon);
  for (const Variant& row : rows.AsArray()) {
    // Headers stand among the dates and would shift the names against `expected`.
    if (row.GetInt32(kType) != kHeaderRow) names.push_back(row.GetStr(kWeekDateText));
  }
  EXPECT_THAT(names, testing::ElementsAreArray(expected));
}

// A series scheduled in the computer's own zone states its rule without naming it; one in another
// zone names that zone.
TEST_F(PeriodDatesTest, ASeriesNamesItsZoneOnlyWhenItIsAnotherThanTheComputers) {
  World::Get<Account>().SignIn(Account::Identity::kCompany);
  const std::time_t now = std::time(nullptr);
  const TimeZone& here = ComputersTimeZone(now);
  const TimeZone& sydney = FindTimeZone("AUS Eastern Standard Time");
  const TimeZone& tokyo = FindTimeZone("Tokyo Standard Time");
  // Compared by address, as both functions return references. On a computer set to the Sydney zone
  // Tokyo takes its place, so the second case is a foreign zone wherever the test runs.
  const TimeZone& other = &here == &sydney ? tokyo : sydney;
  const struct {
    const TimeZone& zone;
    bool named;
  } kCases[] = {{here, false}, {other, true}};
  for (const auto& [zone, named] : kCases) {
    // Integer division rounds down to the half hour: 5000 becomes 3600, and two days more make
    // 176400.
    const std::time_t begin = now / 1800 * 1800 + 2 * 86'400;
    const auto answer = World::Get<ScheduleService>().Schedule(
        {.subject = "Zone sync",
         .begin = begin,
         .end = begin + 1800,
         .recurring = true,
         .recurrence = {.rate = Recurrence::Rate::kWeekly, .count = 3},
         .time_zone_id = std::string(zone.id)},
        now);
    ASSERT_NE(answer.meeting, nullptr);
    const std::string& code = answer.meeting->code;
    const std::string rule = SeriesRuleText(code, SeriesDates(code, 0));
    const std::string zone_text = DescribeTimeZone(zone, begin);
    // One comparison covers both cases: the zone's text must be found when `named` is true and be
    // missing when it is false.
    EXPECT_EQ(rule.find(zone_text) != std::string::npos, named) << zone.id << ": " << rule;
    EXPECT_EQ(SeriesTimeZone(code) != nullptr, named) << zone.id;
  }
}

}  // namespace
}  // namespace demo
