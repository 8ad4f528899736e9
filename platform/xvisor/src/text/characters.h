#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "xvisor/text.h"

namespace xvisor {

// `text` with the same length, but with a space for each control character other than a line break,
// and U+FFFD for each half of a surrogate pair that stands alone. Wine's shaper crashes on those.
std::wstring Sanitize(std::wstring_view text);

// `position`, moved back if it would split a surrogate pair.
size_t AlignToCodePoint(std::wstring_view text, size_t position);

// The end of what a reader takes for one character, starting at `start`.
size_t EndOfCharacter(std::wstring_view text, size_t start);

// The characters that belong in an emoji font.
std::vector<TextRange> FindEmoji(std::wstring_view text);

}  // namespace xvisor
