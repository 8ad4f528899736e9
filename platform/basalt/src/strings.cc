/*
 * Converts, compares and cuts up strings, and parses numbers. Conversions between code pages go
 * through Decode and Encode, with UTF-8 for the platform's own texts and the system's ANSI code
 * page for Util::Convert, where a lossy result counts as failure. Trim and Split return views into
 * their input, which must outlive them.
 */
#include "basalt/strings.h"

#include <objbase.h>

#include <charconv>
#include <cmath>
#include <iterator>

namespace basalt {
namespace {

constexpr std::wstring_view kWhiteSpace = L" \t\r\n";

template <typename Text>
int Length(const Text& text) {
  // Windows takes lengths as int, so a text must not exceed INT_MAX units.
  return static_cast<int>(text.size());
}

// Empty on failure.
std::wstring Decode(UINT code_page, DWORD flags, std::string_view text) {
  // Windows treats a length of zero as an error, so empty text never reaches it.
  if (text.empty()) return {};
  // No code page gives more than one UTF-16 unit for a byte.
  std::wstring wide(text.size(), L'\0');
  // The call returns the units written, or 0 on failure, so this cuts off the spare room and also
  // empties the result on failure. The 5 bytes of "café" in UTF-8 become 4 units.
  wide.resize(
      MultiByteToWideChar(code_page, flags, text.data(), Length(text), wide.data(), Length(wide)));
  return wide;
}

std::string Encode(UINT code_page, std::wstring_view wide) {
  if (wide.empty()) return {};
  const auto convert = [&](char* out, int capacity) {
    return WideCharToMultiByte(code_page, 0, wide.data(), Length(wide), out, capacity, nullptr,
                               nullptr);
  };
  // The first call only measures; the second fills exactly that many bytes.
  std::string text(convert(nullptr, 0), '\0');
  convert(text.data(), Length(text));
  return text;
}

// The number that all of `text` spells.
template <typename Number, typename Format>
std::optional<Number> ParseWhole(std::string_view text, Format format) {
  Number number = 0;
  const char* end = text.data() + text.size();
  const auto [stop, error] = std::from_chars(text.data(), end, number, format);
  // Stopping early is a failure: "12px" gives nothing, and neither does an empty text or a number
  // out of range.
  if (error != std::errc() || stop != end) return std::nullopt;
  return number;
}

}  // namespace

std::wstring ToWide(std::string_view utf8) { return Decode(CP_UTF8, 0, utf8); }

std::string ToUtf8(std::wstring_view wide) { return Encode(CP_UTF8, wide); }

std::wstring FoldCase(std::wstring_view text) {
  std::wstring folded(text);
  if (!text.empty()) {
    // The invariant locale keeps the result independent of the user's regional settings.
    LCMapStringEx(LOCALE_NAME_INVARIANT, LCMAP_LOWERCASE, text.data(), Length(text), folded.data(),
                  Length(folded), nullptr, nullptr, 0);
  }
  return folded;
}

bool EqualsIgnoringCase(std::wstring_view a, std::wstring_view b) {
  // The ordinal comparison works unit by unit, so texts of different lengths cannot be equal.
  if (a.size() != b.size()) return false;
  return a.empty() ||
         CompareStringOrdinal(a.data(), Length(a), b.data(), Length(b), TRUE) == CSTR_EQUAL;
}

std::wstring_view Trim(std::wstring_view text) {
  const size_t first = text.find_first_not_of(kWhiteSpace);
  if (first == text.npos) return {};
  // For "  ab " the first is 2 and the last is 3, which gives a length of 2.
  return text.substr(first, text.find_last_not_of(kWhiteSpace) + 1 - first);
}

std::vector<std::wstring_view> Split(std::wstring_view text, wchar_t separator) {
  std::vector<std::wstring_view> pieces;
  for (size_t end = text.find(separator); end != text.npos; end = text.find(separator)) {
    pieces.push_back(text.substr(0, end));
    text.remove_prefix(end + 1);
  }
  // The rest is added even when empty, so there is one piece more than there are separators:
  // "a,,b" gives "a", "" and "b".
  pieces.push_back(text);
  return pieces;
}

std::wstring Replace(std::wstring_view text, std::wstring_view pattern,
                     std::wstring_view replacement) {
  // An empty pattern would match at 0 forever without shortening the text.
  if (pattern.empty()) return std::wstring(text);
  std::wstring result;
  for (size_t match = text.find(pattern); match != text.npos; match = text.find(pattern)) {
    result.append(text.substr(0, match)).append(replacement);
    // The search goes on behind the match, so replacements are not searched again: "aaa" with "aa"
    // replaced by "b" gives "ba".
    text.remove_prefix(match + pattern.size());
  }
  return result.append(text);
}

std::optional<int64_t> ParseInteger(std::wstring_view text) {
  const std::string digits = ToUtf8(Trim(text));
  if (!digits.starts_with("0x") && !digits.starts_with("0X")) {
    return ParseWhole<int64_t>(digits, 10);
  }
  // Hexadecimal is read as 64 plain bits, so 0xFFFFFFFFFFFFFFFF gives -1, whereas a decimal number
  // above INT64_MAX is refused.
  const auto bits = ParseWhole<uint64_t>(std::string_view(digits).substr(2), 16);
  return bits ? std::optional(static_cast<int64_t>(*bits)) : std::nullopt;
}

std::optional<double> ParseDouble(std::wstring_view text) {
  const auto number = ParseWhole<double>(ToUtf8(Trim(text)), std::chars_format::general);
  // The parser accepts "inf" and "nan"; they are refused here.
  return number && std::isfinite(*number) ? number : std::nullopt;
}

std::wstring GuidToString(const GUID& guid) {
  wchar_t text[std::size("{00000000-0000-0000-0000-000000000000}")] = {};
  StringFromGUID2(guid, text, static_cast<int>(std::size(text)));
  return text;
}

}  // namespace basalt

namespace Util::Convert {

std::wstring AnsiToUnicode(std::string_view ansi) {
  // With this flag one invalid byte makes the whole conversion fail instead of being replaced.
  return basalt::Decode(CP_ACP, MB_ERR_INVALID_CHARS, ansi);
}

std::string UnicodeToAnsi(std::wstring_view wide) {
  // Windows substitutes look-alikes and question marks; only the way back shows that it did.
  std::string ansi = basalt::Encode(CP_ACP, wide);
  // An empty result therefore means empty input or a text that the code page cannot hold.
  return AnsiToUnicode(ansi) == wide ? ansi : std::string();
}

}  // namespace Util::Convert
