/*
 * Turns a window's key messages into messages for its focused element, then into default actions
 * for what stays unhandled. A key press takes its typed characters out of the queue, goes to the
 * element, then to ActOnKey, and only when both decline are the characters sent. Listeners may
 * move the focus or destroy the window on the way, so each send looks up its target anew.
 */
#include "window/keyboard_router.h"

#include <string>

#include "window/focus_manager.h"
#include "window/input_method.h"
#include "window/window.h"

namespace hv {
namespace {

// TranslateMessage has queued them before anybody saw the key. They are taken out first, or a
// listener's modal loop would deliver them whatever that listener decides.
std::wstring TakeTypedCharacters(HWND hwnd) {
  std::wstring characters;
  MSG message;
  while (PeekMessageW(&message, hwnd, WM_CHAR, WM_CHAR, PM_REMOVE | PM_QS_POSTMESSAGE)) {
    // PeekMessageW returns WM_QUIT whatever the filter, so it is posted again with its exit code
    // for the outer loop to find.
    if (message.message == WM_QUIT) {
      PostQuitMessage(static_cast<int>(message.wParam));
      break;
    }
    characters += static_cast<wchar_t>(message.wParam);
  }
  return characters;
}

bool IsKeyDown(int key) { return GetKeyState(key) < 0; }

bool IsNavigationKey(UINT key) {
  return key == VK_TAB || key == VK_LEFT || key == VK_RIGHT || key == VK_UP || key == VK_DOWN;
}

// True for an element, which is then pressed unless the key is held.
bool Press(Element* element, bool repeated) {
  if (!element) return false;
  const Held<> held = element;
  // A held key still returns true, so it counts as used and its characters are dropped.
  if (!repeated) held->PerformClick(CenterOf(held->GetScreenRect()));
  return true;
}

}  // namespace

std::optional<LRESULT> KeyboardRouter::OnNativeMessage(HWND source, UINT message, WPARAM wparam,
                                                       LPARAM lparam) {
  const auto key = static_cast<UINT>(wparam);
  switch (message) {
    case WM_KEYDOWN:
      OnKeyDown(source, key, (HIWORD(lparam) & KF_REPEAT) != 0);
      return 0;
    case WM_SYSKEYDOWN:
      if (Send(MessageId::kSysKeyDown, key)) return 0;
      break;
    case WM_KEYUP:
    case WM_SYSKEYUP:
      if (Send(MessageId::kKeyUp, key)) return 0;
      break;
    case WM_CHAR:
      Send(MessageId::kChar, key);
      return 0;
    case WM_IME_STARTCOMPOSITION:
    case WM_IME_COMPOSITION:
      // Comes before the element composes, so that the system's windows are already at the caret.
      PlaceInputMethod(source, focus_.focused());
      [[fallthrough]];
    case WM_IME_ENDCOMPOSITION:
    case WM_IME_SETCONTEXT:
    case WM_IME_NOTIFY:
    case WM_IME_REQUEST:
    case WM_IME_CHAR:
      if (Element* focused = focus_.focused(); focused && focused->IsVisible())
        return Held<>(focused)->ComposeInline(message, wparam, lparam);
      break;
  }
  return std::nullopt;
}

Element* KeyboardRouter::Target() const {
  Element* focused = focus_.focused();
  // Never null: without a visible focused element, the window itself gets the keys.
  return focused && focused->IsVisible() ? focused : &window_;
}

bool KeyboardRouter::Send(MessageId id, UINT key) {
  Message message = {.id = id, .key = key};
  Target()->Send(message);
  // A destroyed window counts as handled, which stops further work on it.
  return message.handled || window_.IsDestroyed();
}

void KeyboardRouter::OnKeyDown(HWND source, UINT key, bool repeated) {
  const KeyHandlingScope scope;
  const std::wstring characters = TakeTypedCharacters(source);
  const Held<> target = Target();
  // Before the key is handled, so that what it chooses is drawn with the ring at once. In a field
  // of text the arrows move the caret, not the keyboard.
  if (IsNavigationKey(key) && !target->TakesText()) focus_.OnNavigationKey();
  const bool handled = Send(MessageId::kKeyDown, key);
  if (window_.IsDestroyed()) return;
  // The Enter that moved the focus to a button must not press it as well.
  const bool focus_moved = target.get() != Target();
  // The characters are already out of the queue, so a handled key types nothing.
  if (handled) return;
  // A moved focus is passed on as a repeat: Enter then presses nothing, while Tab, which ignores
  // the flag, still moves.
  if (ActOnKey(key, repeated || focus_moved)) return;
  for (const wchar_t character : characters) Send(MessageId::kChar, character);
}

bool KeyboardRouter::ActOnKey(UINT key, bool repeated) {
  // Tested before Ctrl, so a hot key works with Ctrl down too; while held it is swallowed without
  // a second message.
  if (hot_keys_.contains(key)) {
    if (!repeated) window_.Send({.id = MessageId::kHotKey, .key = key});
    return true;
  }
  if (IsKeyDown(VK_CONTROL)) return false;
  switch (key) {
    case VK_TAB:
      focus_.MoveFocus(/*backwards=*/IsKeyDown(VK_SHIFT));
      return true;
    case VK_SPACE:
      return Press(FocusedControl(), repeated);
    case VK_RETURN:
      return Press(ButtonForEnter(), repeated);
    case VK_ESCAPE:
      // The first step that succeeds ends the chain, so one Escape closes one thing. A held Escape
      // returns false, and so does not close the next one as well.
      return !repeated &&
             (DismissPopup() || HideByEscape() || Press(FindByRole(KeyRole::kCancel), repeated));
  }
  return false;
}

Element* KeyboardRouter::FocusedControl() const {
  Element* const target = Target();
  // Text fields are left out so that Space reaches them as a character.
  return target != &window_ && target->AcceptsClick() && !target->TakesText() ? target : nullptr;
}

Element* KeyboardRouter::ButtonForEnter() const {
  // Null makes ActOnKey decline, so the element gets the Enter as a character.
  if (Target()->TakesReturn()) return nullptr;
  Element* const focused = FocusedControl();
  // A focused control that is no push button leaves Enter to the default button.
  return focused && focused->IsPushButton() ? focused : FindByRole(KeyRole::kDefault);
}

Element* KeyboardRouter::FindByRole(KeyRole role) const {
  return focus_.FindReachable([role](const Element& element) {
    return element.key_role() == role && element.AcceptsClick();
  });
}

bool KeyboardRouter::DismissPopup() const {
  for (const Held<Window>& other : Window::All()) {
    if (other->IsVisible() && window_.Owns(*other) && other->DismissByEscape()) return true;
  }
  return false;
}

bool KeyboardRouter::HideByEscape() const {
  Element* popup =
      focus_.FindLastReachable([](const Element& element) { return element.hides_by_escape(); });
  if (!popup && window_.hides_by_escape()) popup = &window_;
  if (!popup) return false;
  // Held because listeners run below; the event comes after the hiding, so they find the pop-up
  // already hidden.
  const Held<> held = popup;
  held->SetHidden(true);
  held->FireEvent(event::kPopupAutoHidden);
  return true;
}

}  // namespace hv
