/*
 * Splits UTF-16 text into what readers see as characters, using a short list of code point ranges
 * instead of full Unicode tables. CodePointAt decodes and Units tells how far to step, which keeps
 * the loops from landing inside a surrogate pair. FindEmoji walks the text with EndOfCharacter, so
 * its ranges cover whole sequences, joined emoji and flags included.
 */
#include "text/characters.h"

namespace xvisor {
namespace {

constexpr char32_t kJoiner = 0x200D;
constexpr char32_t kEmojiSelector = 0xFE0F;

// 0 beyond the end.
char32_t CodePointAt(std::wstring_view text, size_t at) {
  // The zero lets callers look one past the last character: it is neither an extender nor a
  // pictograph, so it ends a sequence.
  if (at >= text.size()) return 0;
  if (at + 1 == text.size() || !IS_SURROGATE_PAIR(text[at], text[at + 1])) return text[at];
  // D83D DE00 gives 0x10000 + (0x3D << 10) + 0x200 = 0x1F600.
  return 0x10000 + ((text[at] - HIGH_SURROGATE_START) << 10) + (text[at + 1] - LOW_SURROGATE_START);
}

size_t Units(char32_t code) { return code > 0xFFFF ? 2 : 1; }

bool IsFlagLetter(char32_t code) { return code >= 0x1F1E6 && code <= 0x1F1FF; }

bool IsPictograph(char32_t code) {
  return (code >= 0x1F000 && code <= 0x1FAFF) || (code >= 0x2600 && code <= 0x27BF) ||
         code == 0x2B50;
}

bool ExtendsCharacter(char32_t code) {
  return (code >= 0x0300 && code <= 0x036F) ||    // Accents.
         (code >= 0x20D0 && code <= 0x20FF) ||    // Enclosing marks, such as the key cap.
         (code >= 0xFE00 && code <= 0xFE0F) ||    // Variation selectors.
         (code >= 0x1F3FB && code <= 0x1F3FF) ||  // Skin tones.
         (code >= 0xE0020 && code <= 0xE007F) ||  // The tags of regional flags.
         code == kJoiner;
}

}  // namespace

std::wstring Sanitize(std::wstring_view text) {
  std::wstring clean(text);
  for (size_t at = 0; at < text.size(); at += Units(CodePointAt(text, at))) {
    const char32_t code = CodePointAt(text, at);
    // Pairs decode to values above 0xFFFF, so a surrogate value here is a half without its
    // partner.
    if (IS_HIGH_SURROGATE(code) || IS_LOW_SURROGATE(code)) clean[at] = L'\uFFFD';
    if (code < L' ' && code != L'\r' && code != L'\n') clean[at] = L' ';
  }
  return clean;
}

size_t AlignToCodePoint(std::wstring_view text, size_t position) {
  // In "a" followed by a pair, position 2 lies between the halves and becomes 1.
  return position > 0 && Units(CodePointAt(text, position - 1)) == 2 ? position - 1 : position;
}

size_t EndOfCharacter(std::wstring_view text, size_t start) {
  char32_t last = CodePointAt(text, start);
  // Advances by at least one unit, so loops make progress; `start` has to lie inside the text.
  size_t end = start + Units(last);
  if (last == L'\r') return CodePointAt(text, end) == L'\n' ? end + 1 : end;
  if (last == L'\n') return end;
  // A flag takes exactly two letters, so four in a row make two flags.
  if (IsFlagLetter(last) && IsFlagLetter(CodePointAt(text, end))) return end + Units(last);
  for (;;) {
    const char32_t next = CodePointAt(text, end);
    // A joiner extends whatever precedes it, but what follows it is drawn in only if it is a
    // pictograph.
    if (!ExtendsCharacter(next) && !(last == kJoiner && IsPictograph(next))) return end;
    end += Units(next);
    last = next;
  }
}

std::vector<TextRange> FindEmoji(std::wstring_view text) {
  std::vector<TextRange> ranges;
  for (size_t start = 0, end = 0; start < text.size(); start = end) {
    end = EndOfCharacter(text, start);
    const char32_t code = CodePointAt(text, start);
    // The symbols of the first plane are text unless they ask not to be.
    if (IsPictograph(code) && Units(code) == 2) {
      // Flags come through here too, as their letters lie within the pictograph range.
      ranges.push_back({start, end});
    } else if (end > start + 1 && text[start + 1] == kEmojiSelector) {
      // This also catches key caps, such as the digit 1 followed by U+FE0F and U+20E3.
      ranges.push_back({start, end});
    }
  }
  return ranges;
}

}  // namespace xvisor
