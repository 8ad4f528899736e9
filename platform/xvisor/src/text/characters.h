#pragma once

#include <string_view>
#include <vector>

#include "xvisor/text.h"

namespace xvisor {

// The end of what a reader takes for one character, starting at `start`.
size_t EndOfCharacter(std::wstring_view text, size_t start);

// The characters that belong in an emoji font.
std::vector<TextRange> FindEmoji(std::wstring_view text);

}  // namespace xvisor
