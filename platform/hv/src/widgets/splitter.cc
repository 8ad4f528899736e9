#include "widgets/splitter.h"

#include <algorithm>

#include "core/layout.h"
#include "core/registry.h"

namespace hv {
namespace {

const KindRegistration kSplitter = RegisterKind<Splitter, IHVSplitter>("splitter");

}  // namespace

void Splitter::SetMinExtent(int extent) { min_extent_ = extent > 0 ? dpi::FromCaller(extent) : 0; }

void Splitter::SetMaxExtent(int extent) { max_extent_ = extent > 0 ? dpi::FromCaller(extent) : 0; }

void Splitter::HandleMessage(Message& message) {
  if (message.sender != self()) return;
  if (message.id == MessageId::kLeftDown) {
    Press(message.point);
  } else if (message.id == MessageId::kPointerMove && drag_) {
    DragTo(message.point);
  } else if (message.id == MessageId::kLeftUp || message.id == MessageId::kCaptureLost) {
    drag_.reset();
  }
}

std::wstring Splitter::CursorAt(POINT /*local_point*/) {
  return MovesSideways() ? L"size-we" : L"size-ns";
}

bool Splitter::MovesSideways() const { return Height(bounds()) >= Width(bounds()); }

int Splitter::Along(POINT point) const { return MovesSideways() ? point.x : point.y; }

int Splitter::LengthOf(const Element& element) const {
  return MovesSideways() ? Width(element.bounds()) : Height(element.bounds());
}

std::optional<int>& Splitter::SizeAlong(Element& element) const {
  LayoutParams& params = element.EditLayoutParams();
  return MovesSideways() ? params.x.size : params.y.size;
}

Element* Splitter::Neighbour(int step) const {
  if (!parent()) return nullptr;
  const auto& siblings = parent()->children();
  const auto me = std::ranges::find_if(siblings, [this](const auto& e) { return e.get() == this; });
  if (me == siblings.end()) return nullptr;
  for (auto index = me - siblings.begin() + step; index >= 0 && index < std::ssize(siblings);
       index += step) {
    Element* const sibling = siblings[index].get();
    if (!sibling->IsHidden()) return sibling;
  }
  return nullptr;
}

void Splitter::Press(POINT screen_point) {
  Element* const before = Neighbour(-1);
  Element* const after = Neighbour(+1);
  if (!before || !after) return;
  drag_ = Drag{screen_point, before, after, LengthOf(*before), LengthOf(*after)};
}

void Splitter::DragTo(POINT screen_point) {
  // A neighbour may have gone since the press.
  if (Neighbour(-1) != drag_->before || Neighbour(+1) != drag_->after) return drag_.reset();

  const int room = drag_->before_length + drag_->after_length;
  const int longest = max_extent_ > 0 ? std::min(max_extent_, room) : room;
  const int shortest = std::min(min_extent_, longest);
  const int moved = Along(screen_point) - Along(drag_->start);
  const int after_length = std::clamp(drag_->after_length - moved, shortest, longest);
  if (after_length == LengthOf(*drag_->after)) return;

  SizeAlong(*drag_->after) = after_length;
  // One that fills takes what is left by itself.
  std::optional<int>& before_size = SizeAlong(*drag_->before);
  if (before_size) before_size = room - after_length;
}

}  // namespace hv
