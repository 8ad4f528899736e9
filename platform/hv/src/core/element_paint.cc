// An element's look, and painting the tree.
#include "core/element.h"
#include "hv/dpi.h"

namespace hv {
namespace {

constexpr int kOpaque = 255;

using StatefulDrawing = Stateful<ATL::CComPtr<IHVDrawing>>;

float Fraction(int opacity) { return static_cast<float>(opacity) / kOpaque; }

}  // namespace

void Element::SetBackground(IHVDrawing* drawing) {
  background_ = StatefulDrawing(drawing);
  Invalidate();
}

void Element::SetForeground(IHVDrawing* drawing) {
  foreground_ = StatefulDrawing(drawing);
  Invalidate();
}

void Element::SetBorder(IHVDrawing* drawing) {
  border_ = StatefulDrawing(drawing);
  Invalidate();
}

void Element::SetOpacity(int opacity) {
  opacity = std::clamp(opacity, 0, kOpaque);
  if (std::exchange(opacity_, opacity) != opacity) Invalidate();
}

void Element::SetRotation(float degrees) {
  Invalidate();
  rotation_ = degrees;
  Invalidate();
}

void Element::SetZOrder(int z_order) {
  z_order_ = z_order;
  Invalidate();
}

int Element::PaintOpacity() const {
  return enabled_ ? opacity_ : opacity_ * disabled_opacity_ / kOpaque;
}

float Element::corner_radius() const {
  const RECT body = BodyRect();
  return std::min(static_cast<float>(corner_radius_), std::min(Width(body), Height(body)) / 2.0f);
}

States Element::states() const {
  const States own = follows_parent_states_ && parent_ ? parent_->states() : states_;
  return IsEnabledInTree() ? own : (own & kChecked) | kDisabled;
}

void Element::SetState(State state, bool on) {
  const States next = on ? states_ | state : states_ & ~state;
  if (std::exchange(states_, next) != next) NotifyStatesChanged(/*whole_subtree=*/false);
}

void Element::NotifyStatesChanged(bool whole_subtree) {
  OnStatesChanged();
  for (Element* child : std::vector(children_)) {
    if (whole_subtree || child->follows_parent_states_) child->NotifyStatesChanged(whole_subtree);
  }
}

bool Element::HasStatefulFrame() const {
  return focus_ring_ || background_.DependsOnState() || foreground_.DependsOnState() ||
         border_.DependsOnState();
}

void Element::Invalidate() { InvalidateRect(local_bounds()); }

void Element::InvalidatePart(const RECT& rect) { InvalidateRect(dpi::FromCaller(rect)); }

void Element::InvalidateRect(const RECT& local_rect) {
  const RECT rect = Intersect(local_rect, local_bounds());
  if (destroyed_ || IsEmpty(rect)) return;
  if (!parent_) {
    if (Host* window = AsHost()) window->SchedulePaint(rect);
  } else if (!hidden_) {
    parent_->InvalidateRect(rotation_ == 0 ? Offset(rect, OriginOf(bounds_))
                                           : parent_->local_bounds());
  }
}

std::vector<Held<>> Element::ChildrenBottomToTop() const {
  const auto z_order = [](const Held<>& child) { return child->z_order_; };
  if (std::ranges::none_of(children_, z_order)) return children_;

  std::vector<Held<>> stack;
  for (const Held<>& child : children_) {
    stack.insert(std::ranges::upper_bound(stack, child->z_order_, {}, z_order), child);
  }
  return stack;
}

void Element::Paint(xvisor::Canvas& canvas) {
  const Held<> alive(this);
  const xvisor::Canvas::State saved(canvas);
  canvas.ClipRect(local_bounds());
  const RECT update_rect = canvas.ClipBounds();
  if (IsEmpty(update_rect)) return;

  PaintBackground(canvas);
  PaintContent(canvas);
  Send({.id = MessageId::kPaint, .canvas = &canvas, .update_rect = update_rect});
  for (Element* child : ChildrenBottomToTop()) {
    if (!child->hidden_ && child->parent_ == this) PaintChild(canvas, *child);
  }
  PaintOverlay(canvas);
}

void Element::PaintChild(xvisor::Canvas& canvas, Element& child) {
  const RECT bounds = child.bounds_;
  const bool rotated = child.rotation_ != 0;
  const RECT visible = rotated ? bounds : Intersect(bounds, canvas.ClipBounds());
  const int opacity = child.PaintOpacity();
  if (IsEmpty(visible) || opacity == 0) return;

  if (opacity == kOpaque && !rotated && !child.own_canvas_) {
    const xvisor::Canvas::State saved(canvas);
    canvas.Translate(bounds.left, bounds.top);
    child.Paint(canvas);
    return;
  }

  const RECT area = child.own_canvas_ ? bounds : visible;
  xvisor::Canvas layer(Width(area), Height(area));
  layer.Translate(bounds.left - area.left, bounds.top - area.top);
  child.Paint(layer);
  canvas.DrawCanvas(layer, OriginOf(area),
                    {.opacity = Fraction(opacity), .angle = child.rotation_});
}

void Element::PaintBackground(xvisor::Canvas& canvas) {
  if (const auto drawing = background_.Get(states())) {
    drawing->Draw(canvas, BodyRect(), corner_radius());
  }
}

void Element::PaintOverlay(xvisor::Canvas& canvas) {
  const States current = states();
  const Host* window = (current & kFocused) ? host() : nullptr;
  const bool show_focus = window && window->IsFocusVisible();
  for (const auto& drawing :
       {foreground_.Get(current), border_.Get(current), show_focus ? focus_ring_ : nullptr}) {
    if (drawing) drawing->Draw(canvas, BodyRect(), corner_radius());
  }
}

}  // namespace hv

xvisor::TexturePtr Util::HV::PrintFrame(IHVFrame* frame) {
  const hv::Held<> element = hv::Element::From(frame);
  if (!element) return nullptr;
  element->EnsureLayout();

  const SIZE size = hv::SizeOf(element->bounds());
  xvisor::Canvas canvas(size.cx, size.cy);
  element->Paint(canvas);
  if (element->PaintOpacity() == hv::kOpaque) return canvas.ToTexture();

  xvisor::Canvas faded(size.cx, size.cy);
  faded.DrawCanvas(canvas, {}, hv::Fraction(element->PaintOpacity()));
  return faded.ToTexture();
}
