/*
 * Cuts a text to a length limit, where it can at the last separator that fits, and counts the
 * names behind the cut.
 */
#include "ui/schedule/search/name_list_fit.h"

#include <windows.h>

namespace schedule_search {
namespace {

// The separators of a list of names, as the model counts them.
constexpr std::wstring_view kSeparators = L";\uFF1B";

int CountNames(std::wstring_view rest) {
  int names = 0;
  while (!rest.empty()) {
    const size_t end = std::min(rest.find_first_of(kSeparators), rest.size());
    // A blank piece between separators is no name, so a trailing semicolon adds nothing.
    if (rest.substr(0, end).find_first_not_of(L" \t") != std::wstring_view::npos) ++names;
    rest.remove_prefix(std::min(end + 1, rest.size()));
  }
  return names;
}

}  // namespace

FittedNames FitNameList(std::wstring_view text, size_t limit) {
  if (limit == 0 || text.size() <= limit) return {std::wstring(text), 0, false};
  // Starting at limit - 1 leaves room for the separator: "Ann;Bob;Cy" with limit 6 keeps "Ann;"
  // and counts 2.
  const size_t last = text.find_last_of(kSeparators, limit - 1);
  if (last == std::wstring_view::npos) {
    const size_t end = IS_SURROGATE_PAIR(text[limit - 1], text[limit]) ? limit - 1 : limit;
    return {std::wstring(text.substr(0, end)), 0, true};
  }
  return {std::wstring(text.substr(0, last + 1)), CountNames(text.substr(last + 1)), true};
}

}  // namespace schedule_search
