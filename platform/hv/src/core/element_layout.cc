// An element's geometry: what it asks for, how it is measured, and the layout pass.
#include <algorithm>
#include <span>

#include "basalt/strings.h"
#include "core/element.h"

namespace hv {
namespace {

// Handlers of size messages may make the layout stale again. These end a pair that never agrees.
constexpr int kMaxPasses = 8;
constexpr int kMaxNesting = 16;

// While a pass is arranging: the elements that it has moved or resized.
std::vector<Held<>>* g_moved = nullptr;
int g_nesting = 0;

// Sizes and places come from outside too. Within these bounds the sums that layouts make of a few
// of them cannot overflow.
int BoundedLength(int length) { return std::clamp(length, 0, kUnbounded); }
int BoundedPlace(int place) { return std::clamp(place, -kUnbounded, kUnbounded); }

SIZE AtLeastZero(SIZE size) { return {BoundedLength(size.cx), BoundedLength(size.cy)}; }

int LimitFromCaller(int limit) { return limit > 0 ? dpi::FromCaller(limit) : kUnbounded; }

int LimitToCaller(int limit) { return limit < kUnbounded / 2 ? std::max(limit, 1) : 0; }

void SetFill(Extent& extent, bool fill) {
  extent.fill = fill;
  if (fill) extent.size.reset();
}

Alignment AlignmentFromCode(std::wstring_view text) {
  const std::string narrow = basalt::ToUtf8(text);
  const std::optional<Alignment> alignment = ParseAlignment(narrow);
  if (!alignment) basalt::ReportProblem("Unknown alignment \"" + narrow + "\"");
  return alignment.value_or(Alignment{});
}

}  // namespace

// ---- What code asks for -----------------------------------------------------------------------

LayoutParams& Element::EditLayoutParams() {
  MarkLayoutStale();
  return layout_params_;
}

void Element::SetRect(const RECT& rect) {
  const RECT device = dpi::FromCaller(rect);
  const SIZE size = AtLeastZero(SizeOf(device));
  LayoutParams& params = EditLayoutParams();
  params.x.position = BoundedPlace(device.left);
  params.y.position = BoundedPlace(device.top);
  params.x.size = size.cx;
  params.y.size = size.cy;
  OnGeometrySet();
}

void Element::SetPosition(POINT position) {
  const POINT device = dpi::FromCaller(position);
  LayoutParams& params = EditLayoutParams();
  params.x.position = BoundedPlace(device.x);
  params.y.position = BoundedPlace(device.y);
  OnGeometrySet();
}

void Element::SetSize(SIZE size) {
  const SIZE device = AtLeastZero(dpi::FromCaller(size));
  LayoutParams& params = EditLayoutParams();
  if (size.cx != kUnchanged) params.x.size = device.cx;
  if (size.cy != kUnchanged) params.y.size = device.cy;
  OnGeometrySet();
}

void Element::SetMinSize(SIZE size) {
  const SIZE device = AtLeastZero(dpi::FromCaller(size));
  LayoutParams& params = EditLayoutParams();
  if (size.cx != kUnchanged) params.x.min = device.cx;
  if (size.cy != kUnchanged) params.y.min = device.cy;
}

// The same limits again leave the layout as it is, so that code that sets them on every update
// does not make the window lay itself out anew.
void Element::SetMaxSize(SIZE size) {
  const int max_width = LimitFromCaller(size.cx);
  const int max_height = LimitFromCaller(size.cy);
  if (layout_params_.x.max == max_width && layout_params_.y.max == max_height) return;
  LayoutParams& params = EditLayoutParams();
  params.x.max = max_width;
  params.y.max = max_height;
}

void Element::SetMargin(const Insets& margin) {
  EditLayoutParams().margin = dpi::FromCaller(margin);
}

Insets Element::GetMargin() { return dpi::ToCaller(layout_params_.margin); }

void Element::SetPadding(const Insets& padding) {
  padding_ = dpi::FromCaller(padding);
  InvalidateLayout();
}

Insets Element::GetPadding() { return dpi::ToCaller(padding_); }

void Element::SetAlignment(std::wstring_view alignment) {
  LayoutParams& params = EditLayoutParams();
  params.alignment = AlignmentFromCode(alignment);
  params.x.position.reset();
  params.y.position.reset();
}

void Element::SetContentAlignment(std::wstring_view alignment) {
  content_alignment_ = AlignmentFromCode(alignment);
  MarkLayoutStale();
}

void Element::SetFillWidth(bool fill) { SetFill(EditLayoutParams().x, fill); }
void Element::SetFillHeight(bool fill) { SetFill(EditLayoutParams().y, fill); }

void Element::SetAutoSize(bool width, bool height) {
  LayoutParams& params = EditLayoutParams();
  for (Extent* extent : {width ? &params.x : nullptr, height ? &params.y : nullptr}) {
    if (!extent) continue;
    extent->size.reset();
    extent->fill = false;
  }
}

void Element::SetLayout(const Layout& layout) {
  layout_ = &layout;
  MarkLayoutStale();
}

void Element::SetGap(int gap) {
  gap_ = gap;
  MarkLayoutStale();
}

// ---- What it has got --------------------------------------------------------------------------

RECT Element::GetRect() {
  const Held<> alive(this);
  EnsureLayout();
  return dpi::ToCaller(bounds_);
}

RECT Element::GetRectInWindow() {
  const Held<> alive(this);
  EnsureLayout();
  return dpi::ToCaller(BoundsInWindow());
}

RECT Element::GetScreenRect() {
  const Held<> alive(this);
  EnsureLayout();
  const Host* window = host();
  return window ? Offset(BoundsInWindow(), window->ScreenOrigin()) : RECT{};
}

RECT Element::BoundsInWindow() const {
  POINT origin = {};
  for (const Element* level = this; level->parent_; level = level->parent_) {
    origin = origin + OriginOf(level->bounds_);
  }
  return MakeRect(origin, SizeOf(bounds_));
}

POINT Element::ScreenToLocal(POINT screen_point) {
  const Host* window = host();
  return screen_point - (window ? window->ScreenOrigin() : POINT{}) - OriginOf(BoundsInWindow());
}

// ---- Measuring --------------------------------------------------------------------------------

SIZE Element::CalcSize(int max_width, int max_height) {
  return dpi::ToCaller(MeasureUncached({LimitFromCaller(max_width), LimitFromCaller(max_height)}));
}

SIZE Element::Measure(SIZE limit) {
  const Extent& x = layout_params_.x;
  const Extent& y = layout_params_.y;
  if (x.size && y.size) return {x.Clamp(*x.size), y.Clamp(*y.size)};

  limit = AtLeastZero(limit);
  if (limit.cx >= kUnbounded / 2) limit.cx = kUnbounded;
  if (limit.cy >= kUnbounded / 2) limit.cy = kUnbounded;
  for (const Measurement& known : std::span(measurements_).first(measurement_count_)) {
    if (known.limit == limit) return known.size;
  }

  SIZE size;
  if (const auto wrapper = ATL::QueryAs<IHVCalcSizeSupporter>(outer_)) {
    const CDPIScaleIgnoreHelper device_pixels;
    size = wrapper->CalcSize(LimitToCaller(limit.cx), LimitToCaller(limit.cy));
    size = {x.Clamp(x.size.value_or(size.cx)), y.Clamp(y.size.value_or(size.cy))};
  } else {
    size = MeasureUncached(limit);
    if (layout_params_.balanced) size = Balance(limit, size);
  }

  if (measurement_count_ == measurements_.size()) {
    std::shift_left(measurements_.begin(), measurements_.end(), 1);
    --measurement_count_;
  }
  measurements_[measurement_count_++] = {limit, size};
  return size;
}

SIZE Element::MeasureUncached(SIZE limit) {
  const Extent& x = layout_params_.x;
  const Extent& y = layout_params_.y;
  if (x.size && y.size) return {x.Clamp(*x.size), y.Clamp(*y.size)};

  const Insets insets = ContentInsets();
  const SIZE room = AtLeastZero({x.Clamp(x.size.value_or(limit.cx)) - insets.Width(),
                                 y.Clamp(y.size.value_or(limit.cy)) - insets.Height()});

  const SIZE own = MeasureContent(room);
  const SIZE children = MeasureChildren(room);
  return {x.Clamp(x.size.value_or(std::max(own.cx, children.cx) + insets.Width())),
          y.Clamp(y.size.value_or(std::max(own.cy, children.cy) + insets.Height()))};
}

// The narrowest width that keeps the height, which evens out the lines of a wrapped text.
SIZE Element::Balance(SIZE limit, SIZE size) {
  // A height at its limit no longer tells how many lines there are.
  const bool height_capped = size.cy >= std::min<LONG>(limit.cy, layout_params_.y.max);
  if (limit.cx == kUnbounded || layout_params_.x.size || size.cx <= 0 || height_capped) {
    return size;
  }
  int too_narrow = layout_params_.x.min;
  int fits = size.cx;
  while (fits - too_narrow > 1) {
    const int width = too_narrow + (fits - too_narrow) / 2;
    (MeasureUncached({width, limit.cy}).cy <= size.cy ? fits : too_narrow) = width;
  }
  return {fits, size.cy};
}

SIZE Element::MeasureChildren(SIZE limit) {
  return layout_->Measure({ArrangedChildren().items(), content_alignment_, gap_}, limit);
}

bool Element::CanShrink() const {
  return !layout_params_.x.size && std::ranges::any_of(children_, [](Element* child) {
    return child->IsArranged() && (child->layout_params_.x.fill || child->CanShrink());
  });
}

// ---- Arranging --------------------------------------------------------------------------------

bool Element::IsArranged() const {
  return !(hidden_ || layout_params_.floating || layout_params_.IsPinned());
}

Element::ArrangedList Element::ArrangedChildren(const Element* also) const {
  ArrangedList arranged;
  for (Element* child : children_) {
    if (child == also || child->IsArranged()) arranged.push_back(child);
  }
  return arranged;
}

void Element::ArrangeChildren() {
  const ArrangedList list = ArrangedChildren();
  const std::span<Element* const> arranged = list.items();
  const std::vector<RECT> places =
      layout_->Arrange({arranged, content_alignment_, gap_}, content_bounds());

  size_t next = 0;
  for (Element* child : children_) {
    const bool in_layout = next < arranged.size() && arranged[next] == child;
    child->Arrange(in_layout ? places[next++] : PlaceOutsideLayout(*child));
  }
}

RECT Element::PlaceOutsideLayout(Element& child) {
  const LayoutParams& params = child.layout_params_;
  if (params.floating || params.IsPinned()) return PlaceInArea(child, content_bounds(), {});
  if (layout_ == &AnchorLayout()) return PlaceInArea(child, content_bounds(), content_alignment_);

  // A hidden child lies where it would if it were shown, so that hiding does not resize it.
  const ArrangedList list = ArrangedChildren(/*also=*/&child);
  const std::span<Element* const> arranged = list.items();
  const auto index = std::ranges::find(arranged, &child) - arranged.begin();
  return layout_->Arrange({arranged, content_alignment_, gap_}, content_bounds())[index];
}

void Element::Arrange(const RECT& bounds) {
  const RECT next = MakeRect(OriginOf(bounds), AtLeastZero(SizeOf(bounds)));
  const bool resized = SizeOf(next) != SizeOf(bounds_);
  if (next != bounds_) {
    if (parent_) Invalidate();
    bounds_ = next;
    if (parent_ || resized) Invalidate();
    if (g_moved) g_moved->emplace_back(this);
    OnBoundsChanged();
  }
  if (std::exchange(needs_layout_, false) || resized) ArrangeChildren();
}

RECT Element::ResolveRootBounds() {
  return MakeRect({layout_params_.x.position.value_or(0), layout_params_.y.position.value_or(0)},
                  Measure({kUnbounded, kUnbounded}));
}

void Element::MarkLayoutStale() {
  measurement_count_ = 0;
  needs_layout_ = true;
  if (parent_) {
    parent_->MarkLayoutStale();
  } else if (Host* window = destroyed_ ? nullptr : AsHost()) {
    window->ScheduleLayout();
  }
}

void Element::InvalidateLayout() {
  MarkLayoutStale();
  Invalidate();
}

void Element::EnsureLayout() {
  if (g_moved || g_nesting == kMaxNesting || !root()->needs_layout_) return;
  const Held<> top = root();

  ++g_nesting;
  for (int pass = 0; pass < kMaxPasses && top->needs_layout_; ++pass) {
    const RECT bounds = top->ResolveRootBounds();
    if (top->parent_) break;  // A listener has put it into another tree.

    std::vector<Held<>> moved;
    g_moved = &moved;
    top->Arrange(bounds);
    g_moved = nullptr;
    if (Host* window = top->AsHost()) window->OnLaidOut();
    for (Element* element : moved) element->NotifyBoundsChanged();
  }
  --g_nesting;
}

void Element::NotifyBoundsChanged() {
  const RECT now = bounds_;
  const RECT before = std::exchange(notified_bounds_, now);
  if (SizeOf(now) != SizeOf(before)) {
    Send({.id = MessageId::kSizeChanged,
          .size = dpi::Unscale(SizeOf(now)),
          .old_size = dpi::Unscale(SizeOf(before)),
          .device_size = SizeOf(now)});
  }
  if (OriginOf(now) != OriginOf(before)) Send({.id = MessageId::kPositionChanged});
}

}  // namespace hv

POINT Util::HV::FramePoint2WindowPoint(IHVFrame* frame, POINT point) {
  IHVFrame* parent = frame ? frame->GetParent() : nullptr;
  return parent ? point + hv::OriginOf(parent->GetRectInWindow()) : point;
}

POINT Util::HV::ScreenPoint2ClientPoint(IHVFrame* frame, POINT screen_point) {
  if (!frame) return screen_point;
  return screen_point - DPI::ToCaller(hv::OriginOf(frame->GetScreenRect()));
}
