#include "util/text.h"

#include <gtest/gtest.h>

#include "util/digest.h"

namespace util {
namespace {

using namespace std::string_literals;

TEST(TextTest, ConvertsEveryInput) {
  EXPECT_EQ(Utf16ToUtf8(L"aé中😀"), "aé中😀");
  EXPECT_EQ(Utf8ToUtf16("aé中😀"), L"aé中😀");
  EXPECT_EQ(Utf16ToUtf8(L"\xD83Dz"), "\xED\xA0\xBDz");
  EXPECT_EQ(Utf8ToUtf16("ab\0cd"s), L"ab");
}

TEST(TextTest, AnsiIsAllOrNothing) {
  EXPECT_EQ(AnsiToUtf16(Utf16ToAnsi(L"plain")), L"plain");
  // Only the UTF-8 code page has room for an emoji.
  EXPECT_EQ(Utf16ToAnsi(L"a😀"), GetACP() == CP_UTF8 ? "a😀" : "");
}

TEST(TextTest, FiltersEmoji) {
  const struct {
    std::wstring text, replaced, removed;
  } kCases[] = {
      {L"a😀中", L"a[e]中", L"a中"},
      {L"\U00010000x", L"x", L"x"},
      {L"©\u2764\uFE0F\uE000", L"[e][e][e][e]", L""},
      {L"\u2005\u2006", L"[e]\u2006", L""},
      {L"\uFFF0", L"\uFFF0", L""},
      {L"\xD83Dx\xDE00y\xD83D", L"xy", L"xy"},
  };
  for (const auto& test : kCases) {
    EXPECT_EQ(ReplaceEmoji(test.text, L"[e]"), test.replaced);
    EXPECT_EQ(RemoveEmoji(test.text), test.removed);
  }
}

TEST(TextTest, WeighsWhatIsNotAscii) { EXPECT_EQ(WeightedLength(L"Ab中é", 3), 8u); }

TEST(DigestTest, MatchesTheStandardsExamples) {
  EXPECT_EQ(Md5Hex({}), "d41d8cd98f00b204e9800998ecf8427e");
  EXPECT_EQ(Md5Hex("abc"), "900150983cd24fb0d6963f7d28e17f72");
  EXPECT_EQ(HexEncode("\0\xAB\xFF"s), "00abff");
}

}  // namespace
}  // namespace util
