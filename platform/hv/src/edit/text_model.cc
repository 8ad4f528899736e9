/*
 * Edits a text held as one snapshot of text, anchor and caret. Typed and pasted input goes through
 * the filter and the length limit before it replaces the selection; erasing goes straight to the
 * replacing step. That step alone records a new edit for undoing, and undo and redo then move
 * snapshots between two stacks. The kind of the latest change decides whether the next one joins
 * its undo step, so whatever ends a run of typing sets it back to kSingle.
 */
#include "edit/text_model.h"

#include <windows.h>

#include <tuple>
#include <utility>

namespace hv {
namespace {

constexpr size_t kHistoryDepth = 100;
constexpr wchar_t kDelete = 0x7F;

enum class CharClass { kSpace, kLineBreak, kPunctuation, kWord };

CharClass Classify(wchar_t unit) {
  // Tested first, since the system counts a carriage return as a space too, and word moves must
  // tell the two apart.
  if (unit == L'\r') return CharClass::kLineBreak;
  WORD type = 0;
  GetStringTypeW(CT_CTYPE1, &unit, 1, &type);
  if (type & C1_SPACE) return CharClass::kSpace;
  return (type & C1_PUNCT) && unit != L'_' ? CharClass::kPunctuation : CharClass::kWord;
}

size_t SkipForward(std::wstring_view text, size_t position, CharClass skipped) {
  while (position < text.size() && Classify(text[position]) == skipped) ++position;
  return position;
}

size_t SkipBackward(std::wstring_view text, size_t position, CharClass skipped) {
  while (position > 0 && Classify(text[position - 1]) == skipped) --position;
  return position;
}

bool IsInsidePair(std::wstring_view text, size_t position) {
  return position > 0 && position < text.size() &&
         IS_SURROGATE_PAIR(text[position - 1], text[position]);
}

std::wstring UnifyLineBreaks(std::wstring_view text) {
  std::wstring unified;
  // The unit last read, not last written: "a\r\nb\n\nc" becomes "a\rb\r\rc", with one break for
  // the pair and one for each bare line feed.
  wchar_t previous = 0;
  for (const wchar_t unit : text) {
    if (unit != L'\n') {
      unified += unit;
    } else if (previous != L'\r') {
      unified += L'\r';
    }
    previous = unit;
  }
  return unified;
}

std::wstring Filter(std::wstring_view input, const InputRules& rules) {
  // Comes first, so that in a single line "a\r\nb\r\n" turns into "a\rb\r", loses its end and
  // becomes "a b" with one blank, not two.
  std::wstring text = UnifyLineBreaks(input);
  if (!rules.multi_line) {
    // A line that was copied with its end must not gain a blank.
    text.erase(text.find_last_not_of(L'\r') + 1);
    std::ranges::replace(text, L'\r', L' ');
  }
  // Must precede the removal of control characters, or a tab would vanish and join the words
  // beside it.
  std::ranges::replace(text, L'\t', L' ');
  std::erase_if(text, [&rules](wchar_t unit) {
    if (rules.digits_only) return unit < L'0' || unit > L'9';
    return (unit < L' ' && unit != L'\r') || unit == kDelete;
  });
  return text;
}

// What a digits-only field may fairly be said to refuse: the line break that a copied line brings
// along is no one's input.
size_t RefusableLength(std::wstring_view input) {
  const size_t last = input.find_last_not_of(L"\r\n");
  return last == std::wstring_view::npos ? 0 : last + 1;
}

}  // namespace

std::wstring_view TextModel::SelectedText() const {
  return std::wstring_view(now_.text).substr(selection_start(),
                                             selection_end() - selection_start());
}

bool TextModel::Reset(std::wstring_view text) {
  if (!Correct(text)) return false;
  undo_.clear();
  redo_.clear();
  last_change_ = Change::kSingle;
  return true;
}

// Leaves undo_, redo_ and last_change_ as they are, so undoing leads to the state before the
// corrected change. The caret goes to the end, unless the text is the same already.
bool TextModel::Correct(std::wstring_view text) {
  std::wstring stored = rules_.multi_line ? UnifyLineBreaks(text) : std::wstring(text);
  if (stored == now_.text) return false;
  const size_t end = stored.size();
  now_ = {std::move(stored), end, end};
  return true;
}

void TextModel::Select(size_t anchor, size_t caret) {
  // Both are snapped against the old caret before either is stored. A selection that stays the
  // same returns early and so does not break up a run of typing.
  const std::pair snapped(Snap(anchor), Snap(caret));
  if (snapped == std::pair(now_.anchor, now_.caret)) return;
  std::tie(now_.anchor, now_.caret) = snapped;
  last_change_ = Change::kSingle;
}

void TextModel::MoveCaret(size_t position, bool extend) {
  Select(extend ? now_.anchor : position, position);
}

void TextModel::SelectWordAt(size_t position) {
  if (now_.text.empty()) return;
  position = std::min(position, now_.text.size() - 1);
  const CharClass kind = Classify(now_.text[position]);
  Select(SkipBackward(now_.text, position, kind), SkipForward(now_.text, position, kind));
}

bool TextModel::Type(std::wstring_view input) {
  // The blank starts an undo step that the next word joins: after "one two", typed unit by unit
  // into an empty text, the first undo leaves "one" and the second nothing.
  if (input == L" " || input == L"\r") last_change_ = Change::kSingle;
  return Insert(input, Change::kTyping);
}

bool TextModel::Paste(std::wstring_view input) { return Insert(input, Change::kSingle); }

bool TextModel::Erase(size_t position) {
  if (HasSelection()) return Replace(selection_start(), selection_end(), {}, Change::kSingle);
  // Takes a pair whole: with the caret at 2, just behind a pair, position 1 becomes 0.
  position = Snap(position);
  return Replace(std::min(position, caret()), std::max(position, caret()), {}, Change::kErasing);
}

bool TextModel::Insert(std::wstring_view input, Change change) {
  refused_.reset();
  std::wstring accepted = Filter(input, rules_);
  if (rules_.digits_only && accepted.size() < RefusableLength(input))
    refused_ = Refused::kCharacter;
  if (rules_.max_length > 0) {
    // Selected units make room, as they are about to go: with a limit of 10, a text of 10 and 3
    // selected, 7 are kept and 3 fit.
    const size_t kept = now_.text.size() - SelectedText().size();
    // Reset ignores the limit, so the text may already exceed it; without the min the subtraction
    // would wrap around.
    const size_t room = rules_.max_length - std::min(kept, rules_.max_length);
    if (accepted.size() > room) {
      accepted.resize(IsInsidePair(accepted, room) ? room - 1 : room);
      refused_ = Refused::kLength;
    }
  }
  // Input that is refused altogether leaves the selected text alone.
  return !accepted.empty() && Replace(selection_start(), selection_end(), accepted, change);
}

bool TextModel::Replace(size_t start, size_t end, std::wstring_view replacement, Change change) {
  const bool differs = now_.text.compare(start, end - start, replacement) != 0;
  if (differs) {
    // now_ is still the state before the change. A run of typing or erasing keeps only the one
    // from its start.
    if (change == Change::kSingle || change != last_change_) undo_.push_back(now_);
    if (undo_.size() > kHistoryDepth) undo_.pop_front();
    redo_.clear();
    last_change_ = change;
    now_.text.replace(start, end - start, replacement);
  }
  now_.anchor = now_.caret = start + replacement.size();
  return differs;
}

bool TextModel::Restore(std::deque<Snapshot>& from, std::deque<Snapshot>& to) {
  // A change that was corrected away has left a step that would seem to do nothing.
  while (!from.empty() && from.back().text == now_.text) from.pop_back();
  if (from.empty()) return false;
  to.push_back(std::exchange(now_, std::move(from.back())));
  from.pop_back();
  last_change_ = Change::kSingle;
  return true;
}

size_t TextModel::Snap(size_t position) const {
  position = std::min(position, now_.text.size());
  if (!IsInsidePair(now_.text, position)) return position;
  return position > now_.caret ? position + 1 : position - 1;
}

size_t PreviousWordStart(std::wstring_view text, size_t position) {
  // From the end of "one two  " this goes from 9 to 7, and the next step over the word to 4.
  position = SkipBackward(text, position, CharClass::kSpace);
  return position == 0 ? 0 : SkipBackward(text, position, Classify(text[position - 1]));
}

size_t NextWordStart(std::wstring_view text, size_t position) {
  if (position >= text.size()) return text.size();
  // From 0 in "one two" past the word to 3, then past the blank to 4. A line break is no blank, so
  // the move stops in front of it.
  position = SkipForward(text, position, Classify(text[position]));
  return SkipForward(text, position, CharClass::kSpace);
}

}  // namespace hv
