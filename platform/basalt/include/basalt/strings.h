// Text is std::wstring (UTF-16) towards Windows and the GUI, and std::string (UTF-8) elsewhere.
#pragma once

#include <windows.h>

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "basalt/export.h"

namespace basalt {

// Malformed input becomes U+FFFD.
BASALT_EXPORT std::wstring ToWide(std::string_view utf8);
BASALT_EXPORT std::string ToUtf8(std::wstring_view wide);

// Lower case, the same in every locale: for comparing names.
BASALT_EXPORT std::wstring FoldCase(std::wstring_view text);
BASALT_EXPORT bool EqualsIgnoringCase(std::wstring_view a, std::wstring_view b);

// Without leading and trailing blanks, tabs and line breaks. The result points into `text`.
BASALT_EXPORT std::wstring_view Trim(std::wstring_view text);

// Every piece between the separators, empty ones included. The pieces point into `text`.
BASALT_EXPORT std::vector<std::wstring_view> Split(std::wstring_view text, wchar_t separator);

// Replaces each occurrence of `pattern`; what was inserted is not searched again.
BASALT_EXPORT std::wstring Replace(std::wstring_view text, std::wstring_view pattern,
                                   std::wstring_view replacement);

// The whole text, blanks aside, must be the number. Integers are decimal, or hexadecimal after
// "0x".
BASALT_EXPORT std::optional<int64_t> ParseInteger(std::wstring_view text);
BASALT_EXPORT std::optional<double> ParseDouble(std::wstring_view text);

// "{A5DFF81A-B003-4967-A286-87EB38041C7C}". ATL::TryParseGuid reads it back.
BASALT_EXPORT std::wstring GuidToString(const GUID& guid);

}  // namespace basalt

namespace Util::Convert {

// From and to the user's ANSI code page. Empty when a character has no equivalent.
BASALT_EXPORT std::wstring AnsiToUnicode(std::string_view ansi);
BASALT_EXPORT std::string UnicodeToAnsi(std::wstring_view wide);

}  // namespace Util::Convert

namespace Util::Encode {

BASALT_EXPORT std::string Base64Encode(std::string_view bytes);
// Padding is optional and white space is skipped; nothing for any other malformed text.
BASALT_EXPORT std::optional<std::string> Base64Decode(std::string_view text);

}  // namespace Util::Encode
