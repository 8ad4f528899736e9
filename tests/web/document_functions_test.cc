/*
 * Checks three helpers of the document pages on tables of input and expected result: the quoting
 * of text for a page's script, the test for web addresses, and the placing of cascaded windows.
 * The helpers are called directly with plain values, so no window or browser has to run.
 */
#include <gmock/gmock.h>

#include "ui/document/page_functions.h"

namespace {

using namespace documents;

TEST(DocumentFunctions, AScriptStringArrivesAsItWasSent) {
  const std::pair<const char*, const char*> kCases[] = {
      {"", "''"},
      {"plain", "'plain'"},
      {"it's", R"('it\'s')"},
      {R"(a\b)", R"('a\\b')"},
      {"one\r\ntwo", R"('one\r\ntwo')"},
      {R"(\')", R"('\\\'')"},
      {"\"double\"", "'\"double\"'"},
      // Line and paragraph separators end a line inside a script's literal as well.
      {"a\u2028b\u2029c", R"('a\u2028b\u2029c')"},
      {"\u2027\u00e9", "'\u2027\u00e9'"},
  };
  // The input is added to the failure message, since the loop gives each case the same source
  // line.
  for (const auto& [text, literal] : kCases) EXPECT_EQ(ScriptString(text), literal) << text;
  // The argument goes in as it stands, so text must pass through ScriptString first.
  EXPECT_EQ(PageCall("OnRoleTypeChange", "2"), "OnRoleTypeChange(2)");
}

TEST(DocumentFunctions, OnlyWebAddressesGoToTheBrowser) {
  const std::pair<const char*, bool> kCases[] = {
      {"https://meeting.orvane.example/docs", true},
      {"HTTP://a", true},
      {"http://a b\",c", true},  // Opened as one address, never split into arguments.
      {"https://", false},
      {"file:///C:/Windows/notepad.exe", false},
      {"C:\\Windows\\notepad.exe", false},
      {" https://a", false},
      {"javascript:alert(1)", false},
      {"", false},
  };
  for (const auto& [text, expected] : kCases) EXPECT_EQ(IsWebAddress(text), expected) << text;
}

TEST(DocumentFunctions, DocumentWindowsCascadeInFiveSteps) {
  int step = 0;
  std::vector<int> steps;
  // The result is fed back as the next input: 0 gives 1, and after 5 the count returns to 1, not
  // 0.
  for (int i = 0; i < 7; ++i) steps.push_back(step = NextCascadeStep(step));
  EXPECT_THAT(steps, testing::ElementsAre(1, 2, 3, 4, 5, 1, 2));

  struct Case {
    POINT opener;
    int step;
    float scale;
    POINT expected;
  };
  const Case kCases[] = {
      {{100, 400}, 1, 1.0f, {130, 370}},
      {{100, 400}, 5, 1.0f, {250, 250}},
      {{100, 400}, 1, 1.5f, {145, 355}},
      {{100, 40}, 2, 1.0f, {160, 0}},  // Never above the screen.
      {{-500, 100}, 1, 1.25f, {-463, 63}},
  };
  // A step is 30 pixels right and up, times the scale. Step 1 at 1.25 gives 37.5, cut to 37 before
  // it is added: -500 becomes -463 and 100 becomes 63. Cutting the sum instead would give -462.
  for (const Case& c : kCases) {
    const POINT at = CascadePosition(c.opener, c.step, c.scale);
    EXPECT_EQ(at.x, c.expected.x) << c.step << " at " << c.scale;
    EXPECT_EQ(at.y, c.expected.y) << c.step << " at " << c.scale;
  }
}

}  // namespace
