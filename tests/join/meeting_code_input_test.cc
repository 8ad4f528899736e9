/*
 * Runs RegroupMeetingCode over a table of typed texts, with the caret written into each text
 * before and after.
 */
#include "ui/premeeting/join/meeting_code_input.h"

#include <gtest/gtest.h>

namespace {

// "|" marks the caret.
std::wstring Regroup(std::wstring typed, size_t max_digits) {
  // Each text needs its mark: without one, the erase below would throw.
  const size_t caret = typed.find(L'|');
  typed.erase(caret, 1);
  GroupedCode code = RegroupMeetingCode(typed, static_cast<int>(caret), max_digits);
  return code.text.insert(code.caret, L"|");
}

TEST(MeetingCodeInput, GroupsDigitsAndKeepsTheCaretBehindItsDigit) {
  const struct {
    const wchar_t* typed;
    // Digits beyond this number are dropped: with 9, the ten digits of 1234567890 lose the 0.
    size_t max_digits;
    const wchar_t* shown;
  } kCases[] = {
      {L"|", 9, L"|"},
      {L"1234|", 9, L"123  4|"},
      {L"12a|3", 9, L"12|3"},
      {L"123-456-789|", 9, L"123  456  789|"},
      {L"123  456  7890|", 9, L"123  456  789|"},
      {L"123 |456", 9, L"123|  456"},  // One of the blanks was deleted.
      {L"19|23  456", 9, L"19|2  345  6"},
      {L"1234567|8901", 12, L"123  4567|  8901"},
      {L"1234|56789012", 12, L"1234|  5678  9012"},
  };
  for (const auto& [typed, max_digits, shown] : kCases)
    EXPECT_EQ(Regroup(typed, max_digits), shown);
}

}  // namespace
