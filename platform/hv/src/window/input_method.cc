/*
 * Keeps the system's input method in step with the focused element: one function cancels the
 * running composition and switches the input method on or off, the other moves its windows to the
 * caret. Both take an empty InputMethodCaret() to mean that the element accepts no text.
 */
#include "window/input_method.h"

#include <imm.h>

namespace hv {
namespace {

class InputContext {
 public:
  explicit InputContext(HWND hwnd) : hwnd_(hwnd), context_(ImmGetContext(hwnd)) {}
  InputContext(const InputContext&) = delete;
  InputContext& operator=(const InputContext&) = delete;
  ~InputContext() {
    if (context_) ImmReleaseContext(hwnd_, context_);
  }

  HIMC Get() const { return context_; }

 private:
  const HWND hwnd_;
  const HIMC context_;
};

}  // namespace

void EnableInputMethodFor(HWND hwnd, Element* focused) {
  if (!hwnd) return;
  // What was being composed belongs to the element that had the focus.
  if (const InputContext context(hwnd); context.Get()) {
    // Before the association below changes, since a window without a context has nothing left to
    // cancel in.
    ImmNotifyIME(context.Get(), NI_COMPOSITIONSTR, CPS_CANCEL, 0);
  }
  const bool takes_text = focused && focused->InputMethodCaret();
  // With no context and no flag the window loses its input context; IACE_DEFAULT gives the default
  // one back.
  ImmAssociateContextEx(hwnd, nullptr, takes_text ? IACE_DEFAULT : 0);
}

void PlaceInputMethod(HWND hwnd, Element* focused) {
  const std::optional<RECT> local_caret = focused ? focused->InputMethodCaret() : std::nullopt;
  const InputContext context(hwnd);
  if (!local_caret || !context.Get()) return;

  // From the element to the window: a caret at (5, 3) in an element at (100, 40) lies at (105,
  // 43).
  const RECT caret = Offset(*local_caret, OriginOf(focused->BoundsInWindow()));
  LOGFONTW font = focused->InputMethodFont().value_or(
      LOGFONTW{.lfHeight = Height(caret), .lfCharSet = DEFAULT_CHARSET});
  ImmSetCompositionFontW(context.Get(), &font);
  COMPOSITIONFORM composition = {.dwStyle = CFS_POINT, .ptCurrentPos = OriginOf(caret)};
  ImmSetCompositionWindow(context.Get(), &composition);
  // Below the caret, and kept off its rectangle, so that the list does not cover the line being
  // typed.
  CANDIDATEFORM candidates = {
      .dwStyle = CFS_EXCLUDE, .ptCurrentPos = {caret.left, caret.bottom}, .rcArea = caret};
  ImmSetCandidateWindow(context.Get(), &candidates);
}

}  // namespace hv
