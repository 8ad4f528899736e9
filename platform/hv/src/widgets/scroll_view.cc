#include "widgets/scroll_view.h"

#include <algorithm>
#include <climits>

#include "core/registry.h"

namespace hv {
namespace {

const KindRegistration kScroll = RegisterKind<ScrollView, IHVScrollView>("scroll");

constexpr int kRevealMargin = 8;

enum class BarMode { kAlways, kOnHover, kNone };

// How far to scroll so that `start` to `end` lies within 0 to `viewport`; the start comes first.
int DistanceToReveal(int start, int end, int viewport) {
  return std::min(start, std::max(end - viewport, 0));
}

}  // namespace

ScrollView::ScrollView()
    : content_(MakeElement("column")),
      horizontal_bar_(MakePart<ScrollBar>("scroll-bar")),
      vertical_bar_(MakePart<ScrollBar>("scroll-bar")) {
  content_->SetZOrder(INT_MIN);
  horizontal_bar_->SetAxis(Axis::kHorizontal);
  horizontal_bar_->SetScrollHandler([this](int x) { ScrollTo({x, position_.y}); });
  vertical_bar_->SetScrollHandler([this](int y) { ScrollTo({position_.x, y}); });
  AddPart(content_);
  AddPart(horizontal_bar_);
  AddPart(vertical_bar_);
}

ScrollView::~ScrollView() {
  horizontal_bar_->SetScrollHandler(nullptr);
  vertical_bar_->SetScrollHandler(nullptr);
}

IHVScrollBar* ScrollView::GetScrollBar(Axis axis) {
  return (axis == Axis::kVertical ? vertical_bar_ : horizontal_bar_).get();
}

void ScrollView::EnableScroll(Axis axis, bool enable) {
  (axis == Axis::kVertical ? scrolls_vertically_ : scrolls_horizontally_) = enable;
  InvalidateLayout();
}

POINT ScrollView::GetScrollPos() {
  EnsureLayout();
  return dpi::ToCaller(position_);
}

void ScrollView::HandleMessage(Message& message) {
  Element* sender = From(message.sender);
  if (message.id == MessageId::kWheel) {
    ScrollBar* bar = vertical_bar_->metrics().MaxPosition() > 0 ? vertical_bar_ : horizontal_bar_;
    if (bar->ScrollByWheel(message.wheel_delta)) message.handled = true;
  } else if (message.id == MessageId::kKeyDown) {
    if (ScrollByKey(message.key)) message.handled = true;
  } else if (message.id == MessageId::kPositionChanged && sender == content_) {
    AnnounceScroll();
  } else if (message.id == MessageId::kFocusChanged && message.active) {
    if (content_->Contains(sender) && host() && host()->IsFocusVisible()) ScrollIntoView(*sender);
  }
}

bool ScrollView::ApplyAttribute(const Attribute& attribute) {
  if (attribute.Is("scroll")) {
    ApplyScrollAttribute(attribute);
  } else if (attribute.Is("bar")) {
    ApplyBarAttribute(attribute);
  } else if (attribute.Is("bar-style")) {
    horizontal_bar_->SetStyle(attribute.AsString());
    vertical_bar_->SetStyle(attribute.AsString());
  } else if (attribute.Is("layout") || attribute.Is("gap") || attribute.Is("padding") ||
             attribute.Is("content-align")) {
    content_->InvalidateLayout();
    return content_->ApplyAttribute(attribute);
  } else {
    return Element::ApplyAttribute(attribute);
  }
  return true;
}

SIZE ScrollView::MeasureChildren(SIZE limit) {
  const SIZE content = MeasureContentView(limit);
  return {std::min(content.cx, limit.cx), std::min(content.cy, limit.cy)};
}

void ScrollView::ArrangeChildren() {
  const RECT view = local_bounds();
  const SIZE natural = MeasureContentView(SizeOf(view));
  const SIZE content = {std::max<int>(Width(view), scrolls_horizontally_ ? natural.cx : 0),
                        std::max<int>(Height(view), scrolls_vertically_ ? natural.cy : 0)};
  position_ = {std::clamp<int>(position_.x, 0, content.cx - Width(view)),
               std::clamp<int>(position_.y, 0, content.cy - Height(view))};

  content_->Arrange(MakeRect(POINT{} - position_, content));
  horizontal_bar_->SetMetrics({content.cx, Width(view), position_.x});
  vertical_bar_->SetMetrics({content.cy, Height(view), position_.y});
  for (ScrollBar* bar : {horizontal_bar_.get(), vertical_bar_.get()}) {
    bar->Arrange(PlaceInArea(*bar, view, {}));
  }
}

void ScrollView::OnStatesChanged() {
  if (HasStatefulFrame()) Invalidate();
  horizontal_bar_->OnParentHoverChanged();
  vertical_bar_->OnParentHoverChanged();
}

void ScrollView::ApplyScrollAttribute(const Attribute& attribute) {
  std::tie(scrolls_horizontally_, scrolls_vertically_) = attribute.AsChoice<std::pair<bool, bool>>(
      {{"vertical", {false, true}}, {"horizontal", {true, false}}, {"both", {true, true}}});
}

void ScrollView::ApplyBarAttribute(const Attribute& attribute) {
  const auto mode = attribute.AsChoice<BarMode>(
      {{"always", BarMode::kAlways}, {"hover", BarMode::kOnHover}, {"none", BarMode::kNone}});
  for (ScrollBar* bar : {horizontal_bar_.get(), vertical_bar_.get()}) {
    bar->SetRevealOnHover(mode == BarMode::kOnHover);
    bar->SetHidden(mode == BarMode::kNone);
  }
}

SIZE ScrollView::MeasureContentView(SIZE view) {
  const SIZE limit = {scrolls_horizontally_ ? kUnbounded : view.cx,
                      scrolls_vertically_ ? kUnbounded : view.cy};
  SIZE size = content_->Measure(limit);
  // A child that code has placed takes no part in layout, but has to be within reach.
  for (Element* child : content_->children()) {
    const LayoutParams& params = child->layout_params();
    if (!params.IsPinned() || child->IsHidden()) continue;
    const SIZE own = child->Measure(limit);
    size = {std::max(size.cx, params.x.position.value_or(0) + own.cx),
            std::max(size.cy, params.y.position.value_or(0) + own.cy)};
  }
  return size;
}

void ScrollView::ScrollTo(POINT position) {
  if (position == position_) return;
  const Held<> keep_alive(this);
  position_ = position;
  InvalidateLayout();
  EnsureLayout();
  // A wrapper may have kept the content view's message to itself.
  AnnounceScroll();
}

void ScrollView::ScrollIntoView(const Element& descendant) {
  EnsureLayout();
  const int margin = dpi::Scale(kRevealMargin);
  const RECT view = BoundsInWindow();
  const RECT target = Offset(Inflate(descendant.BoundsInWindow(), {margin, margin, margin, margin}),
                             POINT{} - OriginOf(view));
  ScrollTo(position_ + POINT{DistanceToReveal(target.left, target.right, Width(view)),
                             DistanceToReveal(target.top, target.bottom, Height(view))});
}

bool ScrollView::ScrollByKey(UINT key) {
  const ScrollMetrics metrics = vertical_bar_->metrics();
  if ((key != VK_PRIOR && key != VK_NEXT) || metrics.MaxPosition() == 0) return false;
  ScrollTo(position_ + POINT{0, key == VK_NEXT ? metrics.viewport : -metrics.viewport});
  return true;
}

void ScrollView::AnnounceScroll() {
  if (IsDestroyed() || position_ == announced_position_) return;
  announced_position_ = position_;
  FireEvent(event::kScrollOffsetChanged);
  if (!IsDestroyed()) FireEvent(event::kScrolled);
}

}  // namespace hv
