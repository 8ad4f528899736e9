/*
 * Checks the helpers for UTF-8, case, splitting, trimming, replacing and Base64 on literal inputs,
 * with no state between the tests.
 */
#include "basalt/strings.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

namespace basalt {
namespace {

TEST(StringsTest, ConvertsUtf8BothWays) {
  EXPECT_EQ(ToWide("é中😀"), L"é中😀");
  EXPECT_EQ(ToUtf8(L"é中😀"), "é中😀");
  // A byte that is not valid UTF-8 becomes U+FFFD; the rest of the text survives.
  EXPECT_EQ(ToWide("a\xFF"), L"a\uFFFD");
}

TEST(StringsTest, IgnoresCaseBeyondAscii) {
  EXPECT_EQ(FoldCase(L"ÄI.Xml"), L"äi.xml");
  EXPECT_TRUE(EqualsIgnoringCase(L"Äb", L"äB"));
  EXPECT_FALSE(EqualsIgnoringCase(L"ab", L"ac"));
  EXPECT_TRUE(EqualsIgnoringCase({}, L""));
}

TEST(StringsTest, SplitsTrimsAndReplaces) {
  // Empty fields are kept, so three commas give four parts.
  EXPECT_THAT(Split(L",a,,b", L','), testing::ElementsAre(L"", L"a", L"", L"b"));
  EXPECT_EQ(Trim(L" \ta b\r\n"), L"a b");
  EXPECT_EQ(Trim(L"  "), L"");
  // What was put in is not searched again, or doubling a backslash would never end.
  EXPECT_EQ(Replace(L"C:\\a\\", L"\\", L"\\\\"), L"C:\\\\a\\\\");
  EXPECT_EQ(Replace(L"ab", L"", L"x"), L"ab");
}

TEST(Base64Test, MatchesTheStandardsExamples) {
  const std::pair<std::string, std::string> kCases[] = {
      {"", ""},        {"f", "Zg=="},          {"fo", "Zm8="},
      {"foo", "Zm9v"}, {"foobar", "Zm9vYmFy"}, {{"\xFF\0\xFE", 3}, "/wD+"}};
  for (const auto& [bytes, text] : kCases) {
    EXPECT_EQ(Util::Encode::Base64Encode(bytes), text);
    EXPECT_EQ(Util::Encode::Base64Decode(text), bytes);
  }
}

TEST(Base64Test, ForgivesLayoutButNotDamage) {
  // "Zm9v" gives "foo" and the unpadded "Yg" gives "b".
  EXPECT_EQ(Util::Encode::Base64Decode("Zm9v\r\nYg"), "foob");
  // One character alone carries 6 bits, too few for a byte.
  for (const char* text : {"Z", "Zm9v!", "Zg==Zg==", "Zm\xC3\xA9"}) {
    EXPECT_EQ(Util::Encode::Base64Decode(text), std::nullopt) << text;
  }
}

}  // namespace
}  // namespace basalt
