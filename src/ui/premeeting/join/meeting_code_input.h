#pragma once

#include <cstddef>
#include <string>
#include <string_view>

struct GroupedCode {
  std::wstring text;
  int caret = 0;

  bool operator==(const GroupedCode&) const = default;
};

// Keeps the first `max_digits` digits of what the user has typed or pasted, and groups them. The
// caret stays behind the digit that it was behind.
GroupedCode RegroupMeetingCode(std::wstring_view typed, int caret, size_t max_digits);
