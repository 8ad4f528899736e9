// Events, messages, and what an element tells the window about input.
#include <climits>
#include <optional>
#include <ranges>

#include "core/element.h"

namespace hv {
namespace {

ATL::CComPtr<IZRData> OrEmpty(IZRData* data) {
  return data ? ATL::CComPtr<IZRData>(data) : Util::Data::CreateZRData();
}

}  // namespace

void Element::AddListener(int id, IHVEventListener* listener) {
  AddRangeListener(id, id, listener);
}

void Element::AddRangeListener(int first, int last, IHVEventListener* listener) {
  if (listener && !destroyed_) event_listeners_.Add({listener, first, last});
}

void Element::AddAllEventsListener(IHVEventListener* listener) {
  AddRangeListener(INT_MIN, INT_MAX, listener);
}

void Element::AddNameListener(std::string_view name, IHVEventListener* listener) {
  if (listener && !destroyed_) event_listeners_.Add({.listener = listener, .name{name}});
}

void Element::RemoveListener(IHVEventListener* listener) {
  event_listeners_.RemoveIf([listener](const auto& entry) { return entry.listener == listener; });
}

void Element::RemoveListenerForId(int id, IHVEventListener* listener) {
  const EventSubscription subscription = {listener, id, id};
  event_listeners_.RemoveIf([&](const auto& entry) { return entry == subscription; });
}

bool Element::HasListenerFor(int id) const {
  return event_listeners_.Any(
      [id](const auto& entry) { return entry.Covers(id) && entry.first != INT_MIN; });
}

void Element::FireEvent(int id, IZRData* data) {
  if (event_listeners_.empty()) return;
  const Held<> alive(this);
  const CDPIScaleIgnoreResetHelper logical_units;
  const auto payload = OrEmpty(data);

  // A listener may have asked for the id both by itself and in a range; it hears the event once.
  std::vector<const IHVEventListener*> called;
  event_listeners_.ForEach([&](const EventSubscription& entry) {
    if (!entry.Covers(id) || std::ranges::count(called, entry.listener.Get()) > 0) return;
    called.push_back(entry.listener);
    entry.listener->OnHVEvent(id, self(), payload);
  });
}

void Element::FireNameEvent(std::string_view name, IZRData* data) {
  const Held<> alive(this);
  const CDPIScaleIgnoreResetHelper logical_units;
  const auto payload = OrEmpty(data);
  // One that listens to every event and to this name as well hears it once.
  std::vector<const IHVEventListener*> called;
  event_listeners_.ForEach([&](const EventSubscription& entry) {
    const bool wanted = entry.name.empty() ? entry.first == INT_MIN : entry.name == name;
    if (!wanted || std::ranges::count(called, entry.listener.Get()) > 0) return;
    called.push_back(entry.listener);
    entry.listener->OnHVNameEvent(name, self(), payload);
  });
}

void Element::AddListener(IHVMessageListener* listener) {
  if (listener && !destroyed_) message_listeners_.Add(listener);
}

void Element::RemoveListener(IHVMessageListener* listener) {
  message_listeners_.RemoveIf([listener](const auto& entry) { return entry == listener; });
}

Element::HeldRoute Element::Route(const Element* until) {
  HeldRoute route;
  for (Element* level = this; level && level != until; level = level->parent_) {
    route.push_back(level);
  }
  return route;
}

// The route of a message is the same on its way down and up, unless a listener has moved an element
// in between. A message goes this way for every element that moves, so it is found once.
void Element::Send(Message& message) {
  const Held<> alive(this);
  if (destroyed_) return;
  message.sender = self();
  if (message.id == MessageId::kPaint) return Bubble(message);

  const uint64_t tree_before = tree_changes_.load(std::memory_order_relaxed);
  std::optional<HeldRoute> route(Route(nullptr));
  if (!PreviewAlong(message, *route)) return;
  if (tree_changes_.load(std::memory_order_relaxed) == tree_before)
    return BubbleAlong(message, *route);
  route.reset();
  Bubble(message);
}

bool Element::Preview(Message& message) {
  if (destroyed_) return false;
  message.sender = self();
  if (message.id == MessageId::kPaint) return true;
  return PreviewAlong(message, Route(nullptr));
}

bool Element::PreviewAlong(Message& message, const HeldRoute& route) {
  const CDPIScaleIgnoreResetHelper logical_units;
  for (Element* level : route.items() | std::views::reverse) {
    level->message_listeners_.ForEach([&](const auto& entry) { entry->PreMessage(message); });
    if (message.handled) return false;
  }
  return !destroyed_;
}

void Element::Bubble(Message& message, const Element* until) { BubbleAlong(message, Route(until)); }

void Element::BubbleAlong(Message& message, const HeldRoute& route) {
  const CDPIScaleIgnoreResetHelper logical_units;
  for (Element* level : route.items()) {
    if (level->destroyed_) continue;
    if (const auto wrapper = ATL::QueryAs<IHVMessageHandler>(level->outer_)) {
      wrapper->HandleMessage(message);
    } else {
      level->HandleMessage(message);
    }
    level->message_listeners_.ForEach([&](const auto& entry) { entry->OnMessage(message); });
    if (message.handled) return;
  }
}

Element* Element::HitTest(POINT local_point) {
  if (hidden_ || mouse_transparent_ || !hv::Contains(local_bounds(), local_point)) return nullptr;
  const std::vector<Held<>> stack = ChildrenBottomToTop();
  for (Element* child : stack | std::views::reverse) {
    if (Element* hit = child->HitTest(local_point - OriginOf(child->bounds_))) return hit;
  }
  return this;
}

IHVFrame* Element::FrameFromPoint(POINT screen_point) {
  EnsureLayout();
  Element* hit = HitTest(ScreenToLocal(screen_point));
  return hit ? hit->self() : nullptr;
}

void Element::PerformClick(POINT screen_point) {
  const auto data = Util::Data::CreateZRData();
  data->SetInt(L"nX", screen_point.x);
  data->SetInt(L"nY", screen_point.y);
  FireEvent(event::kClick, data);
}

void Element::SetEnabled(bool enabled) {
  if (std::exchange(enabled_, enabled) == enabled) return;
  const Held<> alive(this);
  Invalidate();
  NotifyStatesChanged(/*whole_subtree=*/true);
  if (Host* window = enabled ? nullptr : host()) window->ReleaseInput(this);
}

bool Element::IsEnabledInTree() const {
  return enabled_ && (!parent_ || parent_->IsEnabledInTree());
}

void Element::SetFocus() {
  if (Host* window = destroyed_ ? nullptr : host()) window->SetFocusedElement(this);
}

bool Element::HasFocus() {
  const Host* window = host();
  return window && window->focused_element() == this;
}

void Element::SetCancelsByEscape(bool cancels) {
  if (cancels) {
    key_role_ = KeyRole::kCancel;
  } else if (key_role_ == KeyRole::kCancel) {
    key_role_ = KeyRole::kNone;
  }
}

void Element::SetPressedByEnter(bool pressed) {
  if (pressed) {
    key_role_ = KeyRole::kDefault;
  } else if (key_role_ == KeyRole::kDefault) {
    key_role_ = KeyRole::kNone;
  }
}

bool Element::ShowsKeyboardFocus() {
  const Host* window = host();
  return window && (states() & kFocused) && window->IsFocusVisible();
}

void Element::SetToolTip(std::wstring_view text) {
  if (tool_tip_ == text) return;
  tool_tip_ = text;
  if (Host* window = host()) window->OnPointerHintsChanged(this);
}

void Element::ShowToolTipBeside(const RECT& beside) {
  if (Host* window = host()) window->ShowKeyboardToolTip(this, beside);
}

void Element::SetCursor(std::wstring_view cursor) {
  if (cursor_ == cursor) return;
  cursor_ = cursor;
  if (Host* window = host()) window->OnPointerHintsChanged(this);
}

ATL::CComPtr<IZRData> FireEvent(IHVElement* element, int id, IZRData* data) {
  auto payload = OrEmpty(data);
  if (Element* target = Element::From(element)) target->FireEvent(id, payload);
  return payload;
}

}  // namespace hv

void Util::HV::DispatchFrameMsg(IHVFrame* frame, hv::Message& message) {
  if (hv::Element* sender = hv::Element::From(frame)) sender->Send(message);
}
