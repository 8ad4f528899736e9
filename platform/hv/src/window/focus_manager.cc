#include "window/focus_manager.h"

#include <algorithm>
#include <utility>
#include <vector>

#include "window/input_method.h"
#include "window/window.h"

namespace hv {
namespace {

// Whether a sibling with a background lies over all of it, as a page does over the one before.
bool IsCovered(Element& parent, const Element& child) {
  const RECT& bounds = child.bounds();
  Element* top = parent.HitTest(OriginOf(bounds));
  while (top && top->parent() != &parent) top = top->parent();
  if (!top || top == &child || !top->GetBackground()) return false;
  return top->bounds().right >= bounds.right && top->bounds().bottom >= bounds.bottom;
}

// Answers the first element for which `visit` answers true. Given `tab_from`, the walk of Tab:
// it passes over the children of an element that asks it to, unless the focus is among them, and
// visits an element that asks to be stopped at among its children just before that child.
// `going` is visited where it stands although it is being hidden, disabled or taken away. Tab
// visits the children that ask to come first before their siblings.
Element* VisitReachable(Element& parent, const std::function<bool(Element&)>& visit,
                        const Element* tab_from = nullptr, bool tab_walk = false,
                        const Element* going = nullptr) {
  Element* const stop_before = tab_walk ? parent.tab_stop_before() : nullptr;
  const auto visit_child = [&](Element* child) -> Element* {
    if (child == stop_before && visit(parent)) return &parent;
    if (child == going) return visit(*child) ? child : nullptr;
    if (child->IsHidden() || !child->IsEnabled() || IsCovered(parent, *child)) return nullptr;
    if (!(tab_walk && child->tab_stop_before()) && visit(*child)) return child;
    if (tab_walk && child->tab_passes_over() && !child->Contains(tab_from)) return nullptr;
    return VisitReachable(*child, visit, tab_from, tab_walk, going);
  };
  for (const bool first : {true, false}) {
    for (Element* child : parent.children()) {
      if (tab_walk && child->tab_first() != first) continue;
      if (Element* found = visit_child(child)) return found;
    }
    if (!tab_walk) break;
  }
  return nullptr;
}

bool IsAnyWindowInFront() {
  const HWND front = GetForegroundWindow();
  return front && front != GetDesktopWindow();
}

}  // namespace

namespace {
thread_local int keys_being_handled = 0;
thread_local bool keyboard_used_last = false;
}  // namespace

KeyHandlingScope::KeyHandlingScope() {
  ++keys_being_handled;
  keyboard_used_last = true;
}
KeyHandlingScope::~KeyHandlingScope() { --keys_being_handled; }
bool KeyHandlingScope::active() { return keys_being_handled > 0; }
bool KeyHandlingScope::keyboard_in_use() { return keyboard_used_last; }
void KeyHandlingScope::NotePointerPress() { keyboard_used_last = false; }

void FocusManager::Focus(Element* element) {
  if (element && !element->IsEnabledInTree()) return;
  const Held<Window> keep_alive(&window_);
  if (element && KeyHandlingScope::active()) SetFocusVisible(true);
  focused_ = element == &window_ ? nullptr : element;
  tab_start_ = nullptr;
  if (focused_) awaits_control_ = false;
  window_.OnFocusMoved(focused_.get());
  if (element && !window_.IsHidden() && GetFocus() != window_.hwnd()) ::SetFocus(window_.hwnd());
  // The keys go to the window in front. When none is, as after the one that was went away, the
  // window being typed into comes forward.
  if (element && element->TakesText() && !window_.IsHidden() && !IsAnyWindowInFront()) {
    SetForegroundWindow(window_.hwnd());
  }
  Announce();
}

void FocusManager::FocusByPointer(Element& pressed) {
  SetFocusVisible(false);
  Element* element = &pressed;
  while (element && !element->IsFocusable()) element = element->parent();
  if (!element) tab_start_ = &pressed;
  if (element && !element->FocusedByPointer()) return;
  // Only typing is worth taking the keyboard from the active window.
  if (element && (!window_.IsNoActivate() || element->TakesText())) Focus(element);
}

void FocusManager::MoveFocus(bool backwards) {
  std::vector<Element*> stops;
  window_.EnsureLayout();
  // Where the search may start is listed even if Tab does not stop there.
  Element* const pressed = tab_start_ && !tab_start_->IsDestroyed() ? tab_start_.get() : nullptr;
  VisitReachable(
      window_,
      [&](Element& element) {
        if (element.StopsTab() || &element == focused() || &element == pressed) {
          stops.push_back(&element);
        }
        return false;
      },
      focused(), /*tab_walk=*/true);
  if (stops.empty()) return;
  if (backwards) std::ranges::reverse(stops);

  auto at = pressed ? std::ranges::find(stops, pressed) : stops.end();
  if (at == stops.end()) at = std::ranges::find(stops, focused());
  const size_t from = at == stops.end() ? stops.size() - 1 : at - stops.begin();
  for (size_t step = 1; step <= stops.size(); ++step) {
    Element* const next = stops[(from + step) % stops.size()];
    if (!next->StopsTab()) continue;
    SetFocusVisible(true);
    return Focus(next);
  }
}

// As in a dialog, the keyboard goes on to the next Tab stop in reading order, so that Tab goes on
// from where the control stood rather than from the top.
void FocusManager::Release(Element& subtree) {
  if (tab_start_ && subtree.Contains(tab_start_)) tab_start_ = nullptr;
  // A hidden window remembers its focus for the next time.
  if (&subtree == &window_ && !window_.IsDestroyed()) return;
  if (!focused_ || !subtree.Contains(focused_)) return;
  // A window that has given the keyboard away, as a closing menu has, does not take it back.
  const bool hands_on = window_has_keyboard_ && &subtree != &window_ && !window_.IsDestroyed();
  Focus(hands_on ? StopAfter(subtree) : nullptr);
}

Element* FocusManager::StopAfter(Element& going) {
  std::vector<Element*> stops;
  VisitReachable(
      window_,
      [&](Element& element) {
        if (&element == &going || element.StopsTab()) stops.push_back(&element);
        return false;
      },
      nullptr, /*tab_walk=*/true, &going);
  const auto at = std::ranges::find(stops, &going);
  if (at == stops.end()) return nullptr;
  std::rotate(stops.begin(), at, stops.end());
  return stops.size() > 1 ? stops[1] : nullptr;
}

Element* FocusManager::FindReachable(const std::function<bool(const Element&)>& test) {
  window_.EnsureLayout();
  return VisitReachable(window_, test);
}

Element* FocusManager::FindLastReachable(const std::function<bool(const Element&)>& test) {
  window_.EnsureLayout();
  Element* last = nullptr;
  VisitReachable(window_, [&](Element& element) {
    if (test(element)) last = &element;
    return false;
  });
  return last;
}

// The button that cancels is no first control: a close button above a dialog's field would keep
// the keyboard from it. A first control that does not take the focus first gives way to the
// default button, and with none the keyboard stays with the window until Tab reaches a control. A
// window that has no control yet, as while a page loads, gives the focus to the default button once
// one comes.
void FocusManager::FocusFirstControl() {
  window_.EnsureLayout();
  Element* first = VisitReachable(
      window_,
      [](Element& element) {
        return element.StopsTab() && element.FocusedByPointer() &&
               element.key_role() != KeyRole::kCancel;
      },
      nullptr, /*tab_walk=*/true);
  awaits_control_ = !first;
  if (!first || !first->TakesFocusFirst()) first = DefaultButton();
  if (first) Focus(first);
}

Element* FocusManager::DefaultButton() {
  return FindReachable([](const Element& element) {
    return element.key_role() == KeyRole::kDefault && element.IsFocusable() &&
           element.AcceptsClick();
  });
}

void FocusManager::OnLaidOut() {
  if (!awaits_control_ || !window_has_keyboard_ || focused_) return;
  awaits_control_ = false;
  if (Element* button = DefaultButton()) return Focus(button);
  awaits_control_ = true;
}

void FocusManager::OnKeyboardChanged(bool window_has_keyboard) {
  window_has_keyboard_ = window_has_keyboard;
  awaits_control_ = false;
  // A window that a key showed, or showed again, shows where it puts the keyboard, as after Tab,
  // even when the system or a window manager activates it only later: on the control that it kept,
  // or on the first. One that a click showed does not. A window that was only behind another keeps
  // the look that its focus had.
  const bool shown_again = window_has_keyboard && std::exchange(shown_again_, false);
  if (window_has_keyboard && (!focused_ || shown_again) && KeyHandlingScope::keyboard_in_use()) {
    SetFocusVisible(true);
  }
  if (window_has_keyboard && !focused_) FocusFirstControl();
  if (window_has_keyboard && !focused_) EnableInputMethodFor(window_.hwnd(), nullptr);
  Announce();
  window_.Send({.id = MessageId::kFocusChanged, .active = window_has_keyboard});
}

void FocusManager::SetFocusVisible(bool visible) {
  if (std::exchange(focus_visible_, visible) != visible && focused_) focused_->Invalidate();
}

// One step at a time, since every listener may move the focus again.
void FocusManager::Announce() {
  while (announced_.get() != EffectiveFocus()) {
    if (announced_) {
      if (window_has_keyboard_) EnableInputMethodFor(window_.hwnd(), nullptr);
      NotifyFocus(std::exchange(announced_, {}), /*gained=*/false);
    } else {
      announced_ = EffectiveFocus();
      EnableInputMethodFor(window_.hwnd(), announced_);
      NotifyFocus(announced_, /*gained=*/true);
    }
  }
}

void FocusManager::NotifyFocus(Held<> element, bool gained) {
  element->SetState(kFocused, gained);
  element->Send({.id = MessageId::kFocusChanged, .active = gained});
  // A listener may have moved the focus on, and the element has then been told that already.
  if (element->IsDestroyed() || (element.get() == announced_.get()) != gained) return;

  const ATL::CComPtr<IZRData> data = Util::Data::CreateZRData();
  data->SetBool(L"bFocus", gained);
  element->FireEvent(event::kFocusChanged, data);
}

}  // namespace hv
