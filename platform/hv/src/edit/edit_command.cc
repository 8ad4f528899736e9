#include "edit/edit_command.h"

namespace hv {
namespace {

std::optional<Motion> HorizontalMotion(UINT key, bool control) {
  if (key == VK_LEFT) return control ? Motion::kWordLeft : Motion::kLeft;
  if (key == VK_RIGHT) return control ? Motion::kWordRight : Motion::kRight;
  if (key == VK_HOME) return control ? Motion::kTextStart : Motion::kLineStart;
  if (key == VK_END) return control ? Motion::kTextEnd : Motion::kLineEnd;
  return std::nullopt;
}

std::optional<Motion> VerticalMotion(UINT key) {
  if (key == VK_UP) return Motion::kUp;
  if (key == VK_DOWN) return Motion::kDown;
  if (key == VK_PRIOR) return Motion::kPageUp;
  if (key == VK_NEXT) return Motion::kPageDown;
  return std::nullopt;
}

std::optional<Verb> Shortcut(UINT key, Modifiers modifiers) {
  if (modifiers.control) {
    if (key == 'A') return Verb::kSelectAll;
    if (key == 'X') return Verb::kCut;
    if (key == 'C' || key == VK_INSERT) return Verb::kCopy;
    if (key == 'V') return Verb::kPaste;
    if (key == 'Y') return Verb::kRedo;
    if (key == 'Z') return modifiers.shift ? Verb::kRedo : Verb::kUndo;
  } else if (modifiers.shift) {
    if (key == VK_DELETE) return Verb::kCut;
    if (key == VK_INSERT) return Verb::kPaste;
  }
  return std::nullopt;
}

}  // namespace

Modifiers Modifiers::Current() {
  return {GetKeyState(VK_SHIFT) < 0, GetKeyState(VK_CONTROL) < 0, GetKeyState(VK_MENU) < 0};
}

std::optional<EditCommand> CommandForKey(UINT key, Modifiers modifiers, bool multi_line) {
  // AltGr arrives as Ctrl and Alt, and types characters.
  if (modifiers.alt) return std::nullopt;
  if (const auto verb = Shortcut(key, modifiers)) return EditCommand{*verb};
  if (key == VK_BACK || key == VK_DELETE) {
    const UINT direction = key == VK_BACK ? VK_LEFT : VK_RIGHT;
    return EditCommand{Verb::kErase, *HorizontalMotion(direction, modifiers.control)};
  }

  std::optional<Motion> motion = HorizontalMotion(key, modifiers.control);
  if (!motion && multi_line) motion = VerticalMotion(key);
  if (!motion) return std::nullopt;
  return EditCommand{modifiers.shift ? Verb::kExtend : Verb::kMove, *motion};
}

}  // namespace hv
