/*
 * Checks how FitNameList shortens a semicolon-separated list to a limit, which text it keeps and
 * how many names it reports as left out.
 */
#include "ui/schedule/search/name_list_fit.h"

#include <gtest/gtest.h>

namespace {

using schedule_search::FitNameList;

// A limit of 0 keeps everything. In the fourth row "Mei Lin; Sofia;" fills 15 characters exactly,
// and the blank entry is not counted, so 2 are left out. The last row stops at 5, since a sixth
// unit would split a surrogate pair.
TEST(NameListFit, KeepsTheNamesThatFitWholeAndCountsTheRest) {
  const struct {
    const wchar_t* text;
    size_t limit;
    const wchar_t* kept;
    int left_out;
  } kCases[] = {
      {L"Mei Lin; Sofia", 20, L"Mei Lin; Sofia", 0},
      {L"Mei Lin; Sofia Marino; Kenji", 0, L"Mei Lin; Sofia Marino; Kenji", 0},
      {L"Mei Lin; Sofia Marino; Kenji", 12, L"Mei Lin;", 2},
      {L"Mei Lin; Sofia; Kenji; ; Dana", 15, L"Mei Lin; Sofia;", 2},
      {L"Mei Lin\uFF1BSofia Marino", 10, L"Mei Lin\uFF1B", 1},
      {L"Mei Lin;Sofia", 8, L"Mei Lin;", 1},
      {L"a long query without a list", 6, L"a long", 0},
      {L"abcde\U0001F600", 6, L"abcde", 0},
  };
  for (const auto& [text, limit, kept, left_out] : kCases) {
    const auto fitted = FitNameList(text, limit);
    EXPECT_EQ(fitted.text, kept) << text;
    EXPECT_EQ(fitted.left_out, left_out) << text;
    EXPECT_EQ(fitted.cut, std::wstring_view(kept) != text) << text;
  }
}

}  // namespace
