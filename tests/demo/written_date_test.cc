// Every text of the demo writes a date one way in each language, as the date picker does.

#include <gmock/gmock.h>

#include <ctime>

#include "basalt/i18n.h"
#include "demo/core/text.h"
#include "demo/invite/invitation.h"
#include "demo/schedule/schedule_service.h"
#include "support/demo/demo_world.h"

namespace demo {
namespace {

TEST(WrittenDate, OneWayInEachLanguage) {
  test::DemoWorld world;
  const std::string language = ZRI18N::GetLanguage();
  // The fields follow std::tm: months count from 0 and years from 1900, so a tm_mon of 11 with a
  // tm_year of 126 is December 2026. The last two cases hold the months 12 and -1, just outside 0
  // to 11, and expect an empty text rather than a wrong month.
  const struct {
    const char* language;
    std::tm fields;
    DateLength length;
    const char* text;
  } kCases[] = {
      {"en-us", {.tm_mday = 28, .tm_mon = 11, .tm_year = 126}, DateLength::kDay, "Dec 28"},
      {"en-us",
       {.tm_mday = 6, .tm_mon = 0, .tm_year = 127},
       DateLength::kDayAndYear,
       "Jan 6, 2027"},
      {"en-us",
       {.tm_mday = 17, .tm_mon = 1, .tm_year = 127},
       DateLength::kDayAndYear,
       "Feb 17, 2027"},
      {"zh-cn", {.tm_mday = 28, .tm_mon = 11, .tm_year = 126}, DateLength::kDay, "12月28日"},
      {"zh-cn",
       {.tm_mday = 6, .tm_mon = 0, .tm_year = 127},
       DateLength::kDayAndYear,
       "2027年1月6日"},
      {"en-us", {.tm_mday = 1, .tm_mon = 12, .tm_year = 127}, DateLength::kDay, ""},
      {"en-us", {.tm_mday = 1, .tm_mon = -1, .tm_year = 127}, DateLength::kDayAndYear, ""},
  };
  for (const auto& one : kCases) {
    ASSERT_TRUE(ZRI18N::SetLanguage(one.language));
    EXPECT_EQ(WrittenDate(one.fields, one.length), one.text) << one.language << " " << one.text;
  }
  // The language outlives the test, and the next one expects English texts without choosing a
  // language.
  ZRI18N::SetLanguage(language.empty() ? "en-us" : language);
}

// The texts that tell a date: the invitation, the end of a series, a capacity card's last day.
TEST(WrittenDate, EveryTextThatTellsADateTakesIt) {
  test::DemoWorld world;
  // With -1 in tm_isdst, mktime works out by itself whether daylight saving time applies.
  std::tm start = {
      .tm_min = 30, .tm_hour = 9, .tm_mday = 6, .tm_mon = 0, .tm_year = 127, .tm_isdst = -1};
  const std::time_t begin = std::mktime(&start);
  // Only the day and month change, so the last meeting also begins at 09:30.
  start.tm_mday = 17;
  start.tm_mon = 1;
  const std::time_t last = std::mktime(&start);
  InvitedMeeting invited{.meeting = {.code = "100200300", .subject = "Review"},
                         .begin = begin,
                         .end = begin + 60 * 60};
  // From January 6 to February 17 is 42 days, or six weeks, which makes seven weekly meetings with
  // both ends counted.
  invited.series = InvitedMeeting::Series{
      .first_begin = begin, .first_end = begin + 60 * 60, .last_begin = last, .count = 7};
  const std::string text = InvitationText(invited);
  EXPECT_THAT(text, testing::HasSubstr("Time: Jan 6, 2027 09:30 to Jan 6, 2027 10:30"));
  EXPECT_THAT(text, testing::HasSubstr("7 meetings, the last on Feb 17, 2027"));
  // The month 5 is June, counted from 0.
  EXPECT_EQ(ValidityText({.expiry = {.tm_mday = 30, .tm_mon = 5, .tm_year = 127}}),
            "Valid until Jun 30, 2027");
}

}  // namespace
}  // namespace demo
