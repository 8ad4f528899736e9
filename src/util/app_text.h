// Codes, colours and names as the user sees them.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

namespace util::app {

// The first `max_length` digits in groups of 3-3-rest, 3-4-4 or 4-4-rest, two blanks apart.
std::wstring FormatMeetingCode(std::wstring_view digits, size_t max_length);
// The same in groups of 3-3-3-3-rest.
std::wstring FormatRoomsCode(std::wstring_view digits, size_t max_length);
// The digits of a grouped code; empty when it is too short to be a meeting's.
std::string StripMeetingCode(std::wstring_view grouped);

// What was inserted is not searched again.
void ReplaceAll(std::wstring& text, std::wstring_view pattern, std::wstring_view replacement);

// The start of `text`, up to and including the character that reaches `max_width`. Capitals and
// everything beyond ASCII are 2 wide, the rest 1.
std::wstring CutTextByWidth(std::wstring_view text, size_t max_width);
// The same with capitals 1 wide.
std::wstring CutTextByNonAsciiWidth(std::wstring_view text, size_t max_width);

// Opaque ARGB from "#RRGGBB", "0xRRGGBB" or "RRGGBB"; an alpha in the text is ignored. A text that
// is too short gives the fallback, and failing that white.
uint32_t ColorFromString(std::wstring_view color, std::wstring_view fallback = {});
uint32_t ColorFromUtf8(std::string_view color, std::string_view fallback = {});

// The name last joined with, else the Windows login name; a long one ends in "...".
std::wstring GetDefaultNickname();

// The product's name in the current language.
std::wstring GetAppDisplayName();

}  // namespace util::app
