#pragma once

#include <cstddef>
#include <string>
#include <string_view>

namespace live_text {

// A member's name as the picker shows it: the part that may be cut, and the last `suffix_length`
// units, which always show. A short name is all suffix, and a character is never split.
struct NameParts {
  std::wstring text;
  std::wstring suffix;
};
NameParts SplitNickname(std::wstring_view name, size_t suffix_length);

}  // namespace live_text
