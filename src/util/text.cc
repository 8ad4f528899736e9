#include "util/text.h"

#include <windows.h>

#include <algorithm>

#include "basalt/strings.h"

namespace util {
namespace {

struct Range {
  constexpr bool Contains(char32_t code) const { return code >= first && code <= last; }

  char32_t first;
  char32_t last;
};

constexpr Range kAscii = {0, 0x7F};
constexpr Range kSurrogates = {0xD800, 0xDFFF};
constexpr Range kSpecials = {0xFFF0, 0xFFFF};
constexpr Range kSupplementaryEmoji = {0x1D000, 0x1F77F};
constexpr char32_t kFirstSupplementary = 0x10000;
// Input methods put it between the syllables that they are composing.
constexpr char32_t kSixPerEmSpace = 0x2006;

constexpr Range kSymbols[] = {
    {0x00A9, 0x00A9},  // Copyright sign.
    {0x00AE, 0x00AE},  // Registered sign.
    {0x2000, 0x2005},  // Spaces.
    {0x2007, 0x200F},  // Spaces, joiners and direction marks.
    {0x2028, 0x202F},  // Separators and embeddings.
    {0x203C, 0x203C},  // Double exclamation mark.
    {0x2049, 0x2049},  // Exclamation question mark.
    {0x205F, 0x205F},  // Mathematical space.
    {0x2065, 0x206F},  // Invisible controls.
    {0x2100, 0x27FF},  // Letterlike symbols to dingbats.
    {0x2900, 0x297F},  // Supplemental arrows.
    {0x2B00, 0x2BFF},  // Miscellaneous symbols and arrows.
    {0x3030, 0x3030},  // Wavy dash.
    {0x303D, 0x303D},  // Part alternation mark.
    {0x3200, 0x32FF},  // Enclosed CJK letters and months.
    {0xE000, 0xF8FF},  // Private use.
    {0xFE00, 0xFE0F},  // Variation selectors.
};

bool IsSymbol(char32_t code) {
  return std::ranges::any_of(kSymbols, [code](Range range) { return range.Contains(code); });
}

// Takes one character off the front of a text that is not empty. A lone surrogate is its own value.
char32_t TakeCodePoint(std::wstring_view& text) {
  if (text.size() < 2 || !IS_SURROGATE_PAIR(text[0], text[1])) {
    const char32_t unit = text.front();
    text.remove_prefix(1);
    return unit;
  }
  const char32_t high = text[0] - HIGH_SURROGATE_START;
  const char32_t low = text[1] - LOW_SURROGATE_START;
  text.remove_prefix(2);
  return kFirstSupplementary + (high << 10 | low);
}

void AppendUtf8(char32_t code, std::string& utf8) {
  constexpr char32_t kLeadBytes[] = {0x00, 0xC0, 0xE0, 0xF0};
  const int trailing = code < 0x80 ? 0 : code < 0x800 ? 1 : code < kFirstSupplementary ? 2 : 3;
  utf8 += static_cast<char>(kLeadBytes[trailing] | code >> 6 * trailing);
  for (int i = trailing - 1; i >= 0; --i) utf8 += static_cast<char>(0x80 | (code >> 6 * i & 0x3F));
}

template <typename Text>
Text UpToNul(Text text) {
  return text.substr(0, text.find(typename Text::value_type()));
}

}  // namespace

std::wstring Utf8ToUtf16(std::string_view utf8) { return basalt::ToWide(UpToNul(utf8)); }

std::string Utf16ToUtf8(std::wstring_view text) {
  std::string utf8;
  utf8.reserve(text.size());
  while (!text.empty()) AppendUtf8(TakeCodePoint(text), utf8);
  return utf8;
}

std::wstring AnsiToUtf16(std::string_view text) {
  return Util::Convert::AnsiToUnicode(UpToNul(text));
}

std::string Utf16ToAnsi(std::wstring_view text) {
  return Util::Convert::UnicodeToAnsi(UpToNul(text));
}

std::wstring ReplaceEmoji(std::wstring_view text, std::wstring_view replacement) {
  std::wstring result;
  while (!text.empty()) {
    const char32_t code = TakeCodePoint(text);
    if (IsSymbol(code) || kSupplementaryEmoji.Contains(code)) {
      result += replacement;
    } else if (code < kFirstSupplementary && !kSurrogates.Contains(code)) {
      result += static_cast<wchar_t>(code);
    }
  }
  return result;
}

std::wstring RemoveEmoji(std::wstring_view text) {
  std::wstring result(text);
  std::erase_if(result, [](char32_t unit) {
    return IsSymbol(unit) || unit == kSixPerEmSpace || kSurrogates.Contains(unit) ||
           kSpecials.Contains(unit);
  });
  return result;
}

size_t WeightedLength(std::wstring_view text, size_t weight) {
  size_t length = 0;
  for (const wchar_t unit : text) length += kAscii.Contains(unit) ? 1 : weight;
  return length;
}

}  // namespace util
