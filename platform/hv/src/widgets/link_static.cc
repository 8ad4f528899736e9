#include "widgets/link_static.h"

#include <algorithm>

#include "core/registry.h"
#include "widgets/painting.h"

namespace hv {
namespace {

const KindRegistration kLinkText = RegisterKind<LinkStatic, IHVLinkStatic>("link-text");

}  // namespace

void LinkStatic::SetLinkRange(int start, int end) {
  start = std::max(start, 0);
  link_ = {static_cast<size_t>(start), static_cast<size_t>(std::max(start, end))};
  Invalidate();
}

void LinkStatic::SetLinkColor(PointerState state, Color color) {
  link_color_.Set(ToStates(state), color);
  Invalidate();
}

bool LinkStatic::IsFocusable() const {
  return Static::IsFocusable() || (link_.end > link_.start && HasListenerFor(event::kLinkClick));
}

void LinkStatic::HandleMessage(Message& message) {
  if (message.sender != self()) return;
  const bool follows = message.id == MessageId::kKeyDown && GetKeyState(VK_CONTROL) >= 0 &&
                       (message.key == VK_RETURN || message.key == VK_SPACE);
  if (follows && IsFocusable()) {
    message.handled = true;
    return FireEvent(event::kLinkClick);
  }
  if (message.id == MessageId::kPointerLeave) {
    SetOverLink(false);
  } else if (message.id == MessageId::kPointerMove || message.id == MessageId::kLeftDown) {
    SetOverLink(IsLinkAt(ScreenToLocal(message.point)));
  }
}

bool LinkStatic::ApplyAttribute(const Attribute& attribute) {
  if (attribute.Is("focus-ring")) {
    link_focus_ring_ = attribute.AsBorder();
    return true;
  }
  if (!attribute.IsStateful("link-color")) return Static::ApplyAttribute(attribute);
  attribute.Store(link_color_, attribute.AsColor());
  return true;
}

void LinkStatic::PerformClick(POINT screen_point) {
  if (IsLinkAt(ScreenToLocal(screen_point))) return FireEvent(event::kLinkClick);
  Static::PerformClick(screen_point);
}

std::wstring LinkStatic::CursorAt(POINT local_point) {
  return IsLinkAt(local_point) ? L"hand" : Static::CursorAt(local_point);
}

void LinkStatic::PaintContent(xvisor::Canvas& canvas) {
  label().layout().ClearRangeColors();
  label().layout().SetRangeColor(link_, link_color_.Get(over_link_ ? states() : kNormal));
  Static::PaintContent(canvas);
}

void LinkStatic::PaintOverlay(xvisor::Canvas& canvas) {
  Static::PaintOverlay(canvas);
  if (!link_focus_ring_ || link_.end <= link_.start || !ShowsFocus(*this)) return;
  PaintRangeRing(canvas, label().layout(), label().Place(TextBox()), link_, *link_focus_ring_);
}

bool LinkStatic::IsLinkAt(POINT local_point) {
  const std::optional<size_t> character = CharacterAt(local_point);
  return character && link_.Contains(*character);
}

void LinkStatic::SetOverLink(bool over_link) {
  if (over_link == over_link_) return;
  over_link_ = over_link;
  Invalidate();
}

}  // namespace hv
