/*
 * Turns made-up past meetings into the rows of the history list and checks their grouping, ticks
 * and texts. MakeHistoryRows gets pointers to the meetings, the ids that are selected and the time
 * that counts as now; in its result, `rows` and `meetings` run in parallel, one entry per row. The
 * other tests check the helpers that write codes, dates and local times, and one that trims a
 * guide text. Times are built through LocalDay or a pinned zone, so the expected texts don't
 * depend on where the tests run.
 */
#include "demo/history/history_rows.h"

#include <gmock/gmock.h>

#include "contract/meeting_history.h"
#include "demo/home/calendar.h"
#include "demo/meeting/meeting_directory.h"
#include "support/demo/demo_world.h"
#include "ui/history/meeting_history_view.h"
#include "util/date_time.h"

namespace {

using namespace contract::meeting_history;
using demo::PastMeeting;

// LocalDay counts `minutes` from local midnight, so At(1, now, 1, 600) runs from 10:00 to 10:30
// yesterday.
PastMeeting At(uint64_t id, std::time_t now, int days_ago, int minutes) {
  return {.id = id,
          .subject = "s",
          .code = "123456789",
          .begin = demo::LocalDay(now, -days_ago, minutes),
          .end = demo::LocalDay(now, -days_ago, minutes + 30)};
}

TEST(HistoryRows, GroupsMeetingsUnderTheirDayAndTicksDaysByTheirMeetings) {
  test::DemoWorld world;
  const std::time_t now = std::time(nullptr);
  const PastMeeting meetings[] = {At(1, now, 1, 600), At(2, now, 1, 540), At(3, now, 2, 600)};
  const PastMeeting* list[] = {&meetings[0], &meetings[1], &meetings[2]};

  const demo::HistoryRows shown = demo::MakeHistoryRows(list, {2, 3}, now);

  ASSERT_EQ(shown.rows.size(), 5u);
  // A day row carries the ids of its meetings and a meeting row its own. With 2 and 3 selected,
  // the first day has 1 left out and is ticked as kSome, while the second has just 3 and is kAll.
  const std::vector<std::vector<uint64_t>> expected = {{1, 2}, {1}, {2}, {3}, {3}};
  EXPECT_EQ(shown.meetings, expected);
  struct Row {
    ItemType type;
    Selection selected;
    LineType line;
  };
  // The last meeting of a day has the long line: 2 and 3 here, but not 1, which 2 follows.
  const Row rows[] = {{ItemType::kDay, Selection::kSome, LineType::kShort},
                      {ItemType::kMeeting, Selection::kClear, LineType::kShort},
                      {ItemType::kMeeting, Selection::kAll, LineType::kLong},
                      {ItemType::kDay, Selection::kAll, LineType::kShort},
                      {ItemType::kMeeting, Selection::kAll, LineType::kLong}};
  for (int i = 0; i < 5; ++i) {
    SCOPED_TRACE(i);
    const auto& row = shown.rows[i];
    EXPECT_EQ(row.GetEnum<ItemType>(kItemType), rows[i].type);
    EXPECT_EQ(row.GetInt32(kItemIndex), i);
    EXPECT_EQ(row.GetEnum<Selection>(kItemSelected), rows[i].selected);
    // The kShort given for the day rows above is a filler that isn't compared.
    if (rows[i].type == ItemType::kMeeting)
      EXPECT_EQ(row.GetEnum<LineType>(kLineType), rows[i].line);
  }
  EXPECT_EQ(shown.rows[1].GetStr(kMeetingCode), "123 456 789");
  // A time range is written as everywhere in the client.
  EXPECT_EQ(shown.rows[1].GetStr(kJoinTime),
            demo::Clock(meetings[0].begin) + "–" + demo::Clock(meetings[0].end));
}

// Every code is grouped as a meeting code, the personal room's longer one too.
TEST(HistoryRows, CodesAreGroupedAsEverywhere) {
  // Nine digits are split 3-3-3 and ten 3-3-4; six digits and an empty code stay as they are.
  const struct {
    const char* code;
    const char* shown;
  } kCases[] = {
      {"100200300", "100 200 300"}, {"2025550123", "202 555 0123"}, {"123456", "123456"}, {"", ""}};
  for (const auto& [code, shown] : kCases) {
    EXPECT_EQ(demo::FormattedCode(code), shown) << code;
    EXPECT_EQ(demo::FormattedCode(code), demo::MeetingInfo{.code = code}.formatted_code()) << code;
  }
}

// A date is written as the date picker writes it, with the month's name.
TEST(HistoryRows, ADayIsNamedWithItsMonth) {
  test::DemoWorld world;
  // The year counts from 1900 and the month from 0, so this is Dec 28, 2026. An tm_isdst of -1
  // lets mktime decide on daylight saving time.
  std::tm day = {.tm_mday = 28, .tm_mon = 11, .tm_year = 126, .tm_isdst = -1};
  const std::time_t at = std::mktime(&day);
  EXPECT_EQ(demo::DateText(at, at), "Today, Dec 28");
  day.tm_mon = 0;
  day.tm_mday = 6;
  // `at` still stands for today, so Jan 6 gets some other word before its comma, which the matcher
  // leaves open.
  EXPECT_THAT(demo::DateText(std::mktime(&day), at), testing::EndsWith(", Jan 6"));
}

// The demo reads local time as the views do: through the zone that a test pins too, whatever the
// computer's. Tokyo is nine hours ahead of UTC all year, and no zone that the tests run in.
TEST(HistoryRows, TimesAndDaysAreThoseOfTheZoneThatTheViewsRead) {
  // Windows adds Bias, in minutes, to local time to get UTC, so a zone to the east has a negative
  // one: -540 is 9 * 60 ahead.
  constexpr TIME_ZONE_INFORMATION kTokyo = {.Bias = -540};
  // The destructor unpins the zone even when an ASSERT leaves the test early; otherwise later
  // tests would run in Tokyo's time.
  struct Pinned {
    Pinned(const TIME_ZONE_INFORMATION& zone) { util::PinLocalTimeZone(&zone); }
    ~Pinned() { util::PinLocalTimeZone(nullptr); }
  } pinned(kTokyo);
  test::DemoWorld world;
  const auto utc = [](int day, int hour, int minute) {
    return util::FromUtcTime({.tm_min = minute, .tm_hour = hour, .tm_mday = day, .tm_year = 127});
  };
  // Jan 3, 23:30 in UTC: already the next morning in Tokyo.
  const PastMeeting meeting = {
      .id = 1, .code = "123456789", .begin = utc(3, 23, 30), .end = utc(4, 0, 15)};
  const PastMeeting* list[] = {&meeting};
  // The meeting's end is passed as now, which makes Jan 4 today whatever the real date is.
  const demo::HistoryRows shown = demo::MakeHistoryRows(list, {}, meeting.end);

  ASSERT_EQ(shown.rows.size(), 2u);
  EXPECT_EQ(shown.rows[0].GetStr(kMeetingDate), "Today, Jan 4");
  EXPECT_EQ(shown.rows[1].GetStr(kJoinTime), "08:30–09:15");
  // Midnight of Jan 4 in Tokyo is 15:00 of Jan 3 in UTC. One day and 570 minutes later it is 09:30
  // of Jan 5 there, 00:30 in UTC.
  EXPECT_EQ(demo::LocalDay(meeting.begin), utc(3, 15, 0));
  EXPECT_EQ(demo::LocalDay(meeting.begin, 1, 9 * 60 + 30), utc(5, 0, 30));
  EXPECT_EQ(demo::LocalTime(meeting.begin).tm_hour, util::ToLocalTime(meeting.begin).tm_hour);
}

TEST(HistoryRows, GuideTextLosesOneTrailingBlank) {
  const std::pair<std::wstring, std::wstring> cases[] = {
      {L"Join ", L"Join"}, {L"Join  ", L"Join "}, {L"", L""}, {L"Join", L"Join"}};
  for (const auto& [text, shown] : cases) EXPECT_EQ(history::WithoutTrailingBlank(text), shown);
}

}  // namespace
