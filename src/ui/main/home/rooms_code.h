#pragma once

#include <string>
#include <string_view>

struct RoomsCode {
  std::wstring code;  // Capitals and digits, at most 15.
  std::wstring text;  // The code in groups of three.
  int caret = 0;      // In `text`, behind the character that it was behind.
};

RoomsCode RegroupRoomsCode(std::wstring_view typed, int caret);
