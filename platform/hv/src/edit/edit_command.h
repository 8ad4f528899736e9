#pragma once

#include <windows.h>

#include <optional>

namespace hv {

// Where a key sends the caret.
enum class Motion {
  kLeft,
  kRight,
  kWordLeft,
  kWordRight,
  kLineStart,
  kLineEnd,
  kTextStart,
  kTextEnd,
  kUp,
  kDown,
  kPageUp,
  kPageDown,
};

enum class Verb { kMove, kExtend, kErase, kSelectAll, kCut, kCopy, kPaste, kUndo, kRedo };

struct EditCommand {
  Verb verb;
  Motion motion = Motion::kRight;  // For moving, extending and erasing.
};

struct Modifiers {
  static Modifiers Current();

  bool shift = false;
  bool control = false;
  bool alt = false;
};

// None for a key that an edit leaves to others; one of a single line has no use for Up and Down.
std::optional<EditCommand> CommandForKey(UINT key, Modifiers modifiers, bool multi_line);

}  // namespace hv
