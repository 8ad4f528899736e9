#pragma once

#include <string>
#include <string_view>

namespace schedule_search {

// What a box that holds `limit` UTF-16 units keeps of `text`. A list of names, which semicolons
// part, keeps the names that fit whole and counts those that it leaves out; a text without one
// is cut at the limit, never inside a character.
struct FittedNames {
  std::wstring text;
  int left_out = 0;
  bool cut = false;
};
FittedNames FitNameList(std::wstring_view text, size_t limit);

}  // namespace schedule_search
