#include "edit/emoji_runs.h"

#include <utility>

namespace hv {
namespace {

constexpr char32_t kJoiner = 0x200D;
constexpr char32_t kEmojiSelector = 0xFE0F;
constexpr char32_t kKeycap = 0x20E3;

// The character at `at`, and how many units it takes.
std::pair<char32_t, long> CharacterAt(std::wstring_view text, long at) {
  const auto unit = static_cast<char32_t>(text[static_cast<size_t>(at)]);
  if (unit >= 0xD800 && unit <= 0xDBFF && at + 1 < static_cast<long>(text.size())) {
    const auto low = static_cast<char32_t>(text[static_cast<size_t>(at) + 1]);
    if (low >= 0xDC00 && low <= 0xDFFF)
      return {0x10000 + ((unit - 0xD800) << 10) + (low - 0xDC00), 2};
  }
  return {unit, 1};
}

// The blocks of pictographs, flags and their modifiers beyond the basic plane.
bool IsPictograph(char32_t character) { return character >= 0x1F000 && character <= 0x1FAFF; }

// Symbols of the basic plane that are emoji when a selector asks for it: ❤️, ☀️, ⭐️...
bool IsSymbol(char32_t character) {
  return (character >= 0x2300 && character <= 0x23FF) ||
         (character >= 0x2600 && character <= 0x27BF) ||
         (character >= 0x2B00 && character <= 0x2BFF);
}

// What goes with the emoji before it.
bool Extends(char32_t character) {
  return character == kJoiner || character == kEmojiSelector || character == kKeycap ||
         (character >= 0xE0020 && character <= 0xE007F);  // Tags, as of a region's flag.
}

}  // namespace

std::vector<TextRun> FindEmojiRuns(std::wstring_view text) {
  std::vector<TextRun> runs;
  const auto size = static_cast<long>(text.size());
  for (long at = 0; at < size;) {
    const auto [character, units] = CharacterAt(text, at);
    bool starts = IsPictograph(character);
    if (!starts && IsSymbol(character) && at + units < size) {
      starts = CharacterAt(text, at + units).first == kEmojiSelector;
    }
    if (!starts) {
      at += units;
      continue;
    }
    TextRun run{.start = at, .end = at + units};
    // Joined pictographs and what modifies them go with the run.
    while (run.end < size) {
      const auto [next, next_units] = CharacterAt(text, run.end);
      const bool joined = IsPictograph(next) ||
                          (IsSymbol(next) && text[static_cast<size_t>(run.end) - 1] == kJoiner);
      if (!Extends(next) && !joined) break;
      run.end += next_units;
    }
    if (!runs.empty() && runs.back().end == run.start) {
      runs.back().end = run.end;
    } else {
      runs.push_back(run);
    }
    at = run.end;
  }
  return runs;
}

}  // namespace hv
