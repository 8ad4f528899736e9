#include "window/hover_tracker.h"

namespace hv {
namespace {

void Enter(Held<> element, POINT point) {
  Message message = {.id = MessageId::kPointerEnter, .point = point};
  if (!element->Preview(message)) return;
  element->SetState(kHover, true);
  element->Bubble(message);
  if (element->IsHovered() && !element->IsDestroyed()) element->FireEvent(event::kPointerEnter);
}

void Leave(Held<> element, POINT point) {
  const bool was_hovered = element->IsHovered();
  element->SetState(kHover, false);
  element->Send({.id = MessageId::kPointerLeave, .point = point});
  if (was_hovered && !element->IsDestroyed()) element->FireEvent(event::kPointerLeave);
}

}  // namespace

// One step at a time towards `target_`, which any listener may change through a nested call.
void HoverTracker::MoveTo(Element* target, POINT screen_point) {
  if (target == target_.get()) return;
  target_ = target;

  bool only_left = false;
  while (true) {
    if (!entered_.empty() && !(target_ && entered_.back()->Contains(target_))) {
      const Held<> left = entered_.back();
      entered_.pop_back();
      Leave(left, screen_point);
      only_left = true;
    } else if (Element* next = NextToEnter()) {
      entered_.emplace_back(next);
      Enter(next, screen_point);
      only_left = false;
    } else {
      break;
    }
  }

  // A listener that ignores the sender has just heard a child's leaving, yet is still inside.
  if (only_left && target_) target_->Send({.id = MessageId::kPointerEnter, .point = screen_point});
}

Element* HoverTracker::NextToEnter() const {
  if (!target_ || !root_.Contains(target_)) return nullptr;
  const Element* innermost = entered_.empty() ? nullptr : entered_.back().get();
  Element* next = nullptr;
  for (Element* element = target_; element != innermost; element = element->parent()) {
    next = element;
  }
  return next;
}

}  // namespace hv
