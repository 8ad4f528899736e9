/*
 * Reduces typed or pasted text to its digits, regroups them and finds the caret's new place by
 * counting digits instead of characters.
 */
#include "ui/premeeting/join/meeting_code_input.h"

#include <algorithm>

#include "util/app_text.h"

namespace {

bool IsDigit(wchar_t c) { return c >= L'0' && c <= L'9'; }

}  // namespace

GroupedCode RegroupMeetingCode(std::wstring_view typed, int caret, size_t max_digits) {
  std::wstring digits;
  std::ranges::copy_if(typed, std::back_inserter(digits), IsDigit);
  GroupedCode code = {util::app::FormatMeetingCode(digits, max_digits)};

  // For "12a3" with the caret at 3, two digits precede it, so the loop stops right behind the 2. A
  // negative caret counts as 0.
  auto digits_before = std::ranges::count_if(typed.substr(0, std::max(caret, 0)), IsDigit);
  for (; digits_before > 0 && code.caret < std::ssize(code.text); ++code.caret) {
    if (IsDigit(code.text[code.caret])) --digits_before;
  }
  return code;
}
