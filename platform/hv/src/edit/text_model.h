#pragma once

#include <algorithm>
#include <deque>
#include <optional>
#include <string>
#include <string_view>
#include <utility>

#include "hv/edit.h"

namespace hv {

// What a text accepts from the user.
struct InputRules {
  size_t max_length = 0;  // In UTF-16 units; 0 is no limit.
  bool multi_line = false;
  bool digits_only = false;
};

// The text of an edit with its selection and its history. It knows nothing of fonts or windows.
// Positions count UTF-16 units and never lie inside a surrogate pair.
class TextModel {
 public:
  const std::wstring& text() const { return now_.text; }
  size_t caret() const { return now_.caret; }
  size_t selection_start() const { return std::min(now_.anchor, now_.caret); }
  size_t selection_end() const { return std::max(now_.anchor, now_.caret); }
  bool HasSelection() const { return now_.anchor != now_.caret; }
  std::wstring_view SelectedText() const;

  InputRules& rules() { return rules_; }
  const InputRules& rules() const { return rules_; }

  // Replaces the text whatever the rules say, and starts a new history. Like all the operations
  // that change the text, it answers whether the text is different now.
  bool Reset(std::wstring_view text);
  // Replaces the text as part of the latest change, so that undoing skips the uncorrected one.
  bool Correct(std::wstring_view text);

  void Select(size_t anchor, size_t caret);
  void MoveCaret(size_t position, bool extend);
  void SelectWordAt(size_t position);

  // Both replace the selection with what the rules leave of `input`. Typing is undone by words.
  bool Type(std::wstring_view input);
  bool Paste(std::wstring_view input);
  // What the rules dropped of the input since the last call, if anything: the length limit when
  // the input was cut, else a character.
  std::optional<Refused> TakeRefusal() { return std::exchange(refused_, std::nullopt); }
  // Erases the selection or, without one, what lies between the caret and `position`.
  bool Erase(size_t position);

  bool CanUndo() const { return !undo_.empty(); }
  bool Undo() { return Restore(undo_, redo_); }
  bool Redo() { return Restore(redo_, undo_); }

 private:
  struct Snapshot {
    std::wstring text;
    size_t anchor = 0;
    size_t caret = 0;
  };

  // Changes of one kind that follow each other are undone together.
  enum class Change { kSingle, kTyping, kErasing };

  bool Insert(std::wstring_view input, Change change);
  bool Replace(size_t start, size_t end, std::wstring_view replacement, Change change);
  bool Restore(std::deque<Snapshot>& from, std::deque<Snapshot>& to);
  // `position` within the text; out of a pair it moves away from the caret.
  size_t Snap(size_t position) const;

  InputRules rules_;
  Snapshot now_;
  std::deque<Snapshot> undo_;
  std::deque<Snapshot> redo_;
  Change last_change_ = Change::kSingle;
  std::optional<Refused> refused_;
};

// Where Ctrl+Left and Ctrl+Right lead.
size_t PreviousWordStart(std::wstring_view text, size_t position);
size_t NextWordStart(std::wstring_view text, size_t position);

}  // namespace hv
