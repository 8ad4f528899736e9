/*
 * Checks two helpers of the personal meeting settings without opening a window: one strips from a
 * text what a pattern matches, the other describes the settings for the log.
 */
#include <gtest/gtest.h>

#include <optional>
#include <string>

#include "contract/personal_meeting_setting.h"
#include "framework/variant.h"
#include "ui/personal_meeting/personal_meeting_setting_view.h"

namespace {

using namespace contract::personal_meeting_setting;

struct FilterCase {
  const wchar_t* text;
  const wchar_t* pattern;
  // An empty string means that nothing was left, and no value means that the pattern could not be
  // used.
  std::optional<std::wstring> filtered;
};

TEST(PasswordFilterTest, TakesOutWhatThePatternForbids) {
  // The pattern names what goes, not what stays: [^0-9] takes the letter out of 12a3 and leaves
  // 123.
  const FilterCase cases[] = {
      {L"12a3", L"[^0-9]", L"123"},
      {L"123", L"[^0-9]", L"123"},
      {L"a b-c", L"[^0-9]", L""},
      {L"pass word", L"\\s", L"password"},
      {L"12a3", L"", L"12a3"},
      // A pattern that is no regular expression leaves the text to the model.
      {L"12a3", L"[0-9", std::nullopt},
      {L"12a3", L"(", std::nullopt},
  };
  for (const FilterCase& test : cases) {
    EXPECT_EQ(FilterPasswordText(test.text, test.pattern), test.filtered)
        << "text " << testing::PrintToString(std::wstring(test.text)) << ", pattern "
        << testing::PrintToString(std::wstring(test.pattern));
  }
}

TEST(PasswordFilterTest, TheLoggedSettingsHoldNoPassword) {
  const auto settings = framework::Variant::Object(
      {{kPersonalMeetingId, "2025550123"}, {kPasswordSwitch, true}, {kPassword, "739164"}});
  const std::string logged = DescribeSettingsForLog(settings);
  EXPECT_EQ(logged.find("739164"), std::string::npos) << logged;
  EXPECT_NE(logged.find("2025550123"), std::string::npos) << logged;
  // The key stays in the description; its value is what must be absent.
  EXPECT_NE(logged.find(kPassword), std::string::npos) << logged;
}

}  // namespace
