// Conversions and filters for text. None of them fails, and all run on any thread.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>

namespace util {

// Ends at the first NUL. Malformed input becomes U+FFFD.
std::wstring Utf8ToUtf16(std::string_view utf8);
// A lone surrogate is encoded as the three bytes of its own value.
std::string Utf16ToUtf8(std::wstring_view text);

// From and to the user's ANSI code page, up to the first NUL. Empty when a character has no
// equivalent.
std::wstring AnsiToUtf16(std::string_view text);
std::string Utf16ToAnsi(std::wstring_view text);

// For text that is shown: emoji and pictographs become `replacement`; other characters beyond the
// basic plane are dropped.
std::wstring ReplaceEmoji(std::wstring_view text, std::wstring_view replacement);
// For text that is typed: drops emoji, pictographs and everything beyond the basic plane.
std::wstring RemoveEmoji(std::wstring_view text);

// Counts 1 for each ASCII unit and `weight` for every other.
size_t WeightedLength(std::wstring_view text, size_t weight);

}  // namespace util
