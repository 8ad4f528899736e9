#include "ui/inmeeting/view/live/live_text.h"

#include <gtest/gtest.h>

namespace {

TEST(LiveText, SplitsANicknameBeforeItsSuffix) {
  struct Case {
    const wchar_t* name;
    size_t suffix_length;
    const wchar_t* text;
    const wchar_t* suffix;
  };
  const Case cases[] = {
      {L"Priya(", 3, L"Pri", L"ya("},
      {L"Ada", 3, L"", L"Ada"},
      {L"Al", 3, L"", L"Al"},  // Shorter than its suffix: all of it is the suffix.
      {L"", 3, L"", L""},
      {L"Mei Lin", 0, L"Mei Lin", L""},
      // A character beyond the basic plane stays whole.
      {L"Ana\U0001F600x", 2, L"Ana", L"\U0001F600x"},
  };
  for (const Case& c : cases) {
    const live_text::NameParts parts = live_text::SplitNickname(c.name, c.suffix_length);
    EXPECT_EQ(parts.text, c.text) << c.name;
    EXPECT_EQ(parts.suffix, c.suffix) << c.name;
  }
}

}  // namespace
