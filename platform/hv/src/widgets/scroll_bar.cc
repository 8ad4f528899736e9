#include "widgets/scroll_bar.h"

#include <algorithm>

#include "core/registry.h"

namespace hv {
namespace {

const KindRegistration kScrollBar = RegisterKind<ScrollBar, IHVScrollBar>("scroll-bar");

constexpr int kInset = 2;        // Between the thumb and the edges of the bar.
constexpr int kRestingTrim = 2;  // The thumb is so much thinner until the pointer comes.
constexpr int kEndInset = 4;     // Keeps the thumb clear of rounded corners.
constexpr int kMinThumbLength = 24;
constexpr int kWheelLineHeight = 22;

bool IsLeftButtonMessage(MessageId id) {
  return id == MessageId::kLeftDown || id == MessageId::kLeftUp || id == MessageId::kClick ||
         id == MessageId::kDoubleClick;
}

int WheelStep(int viewport) {
  UINT lines = 3;
  SystemParametersInfoW(SPI_GETWHEELSCROLLLINES, 0, &lines, 0);
  if (lines == WHEEL_PAGESCROLL) return viewport;
  return std::min(static_cast<int>(lines) * dpi::Scale(kWheelLineHeight), viewport);
}

}  // namespace

ScrollBar::ScrollBar() { UpdatePlacement(); }

void ScrollBar::SetAxis(Axis axis) {
  axis_ = axis;
  UpdatePlacement();
}

void ScrollBar::SetMetrics(const ScrollMetrics& metrics) {
  if (metrics == metrics_) return;
  metrics_ = metrics;
  Invalidate();
}

bool ScrollBar::ScrollByWheel(int wheel_delta) {
  const bool at_end =
      wheel_delta > 0 ? metrics_.position <= 0 : metrics_.position >= metrics_.MaxPosition();
  if (at_end) return false;
  ScrollTo(metrics_.position - MulDiv(wheel_delta, WheelStep(metrics_.viewport), WHEEL_DELTA));
  return true;
}

void ScrollBar::OnParentHoverChanged() {
  if (reveal_on_hover_) Invalidate();
}

void ScrollBar::SetPos(int position) {
  EnsureLayout();
  ScrollTo(dpi::FromCaller(position));
}

int ScrollBar::GetPos() {
  EnsureLayout();
  return dpi::ToCaller(metrics_.position);
}

void ScrollBar::SetThickness(int thickness) {
  thickness_ = dpi::FromCaller(thickness);
  UpdatePlacement();
}

int ScrollBar::GetThickness() { return dpi::ToCaller(thickness_); }

void ScrollBar::SetThumb(IHVDrawing* thumb) {
  thumb_ = Stateful<ATL::CComPtr<IHVDrawing>>(thumb);
  Invalidate();
}

void ScrollBar::SetRevealOnHover(bool reveal_on_hover) {
  reveal_on_hover_ = reveal_on_hover;
  Invalidate();
}

void ScrollBar::HandleMessage(Message& message) {
  // The bar lies over a list's rows, which must not take this for a press on one of them.
  if (IsLeftButtonMessage(message.id)) message.handled = true;

  if (message.id == MessageId::kLeftDown) {
    Press(Along(ScreenToLocal(message.point)));
  } else if (message.id == MessageId::kPointerMove && grip_) {
    Drag(Along(ScreenToLocal(message.point)));
  } else if (message.id == MessageId::kLeftUp || message.id == MessageId::kCaptureLost) {
    grip_.reset();
    Invalidate();
  }
}

bool ScrollBar::ApplyAttribute(const Attribute& attribute) {
  if (attribute.Is("thickness")) {
    thickness_ = attribute.AsLength();
    UpdatePlacement();
  } else if (attribute.IsStateful("thumb")) {
    attribute.Store(thumb_, attribute.AsDrawing());
  } else {
    return Element::ApplyAttribute(attribute);
  }
  return true;
}

Element* ScrollBar::HitTest(POINT local_point) {
  return metrics_.MaxPosition() > 0 ? Element::HitTest(local_point) : nullptr;
}

void ScrollBar::PaintBackground(xvisor::Canvas& canvas) {
  if (IsShown()) Element::PaintBackground(canvas);
}

void ScrollBar::PaintContent(xvisor::Canvas& canvas) {
  const ATL::CComPtr<IHVDrawing> drawing = thumb_.Get(states());
  if (!drawing || !IsShown()) return;

  const Span thumb = Thumb();
  const int inset = dpi::Scale(kInset);
  const int inner = inset + (grip_ || IsHovered() ? 0 : dpi::Scale(kRestingTrim));
  const int outer = thickness_ - inset;
  const int end = thumb.start + thumb.length;
  drawing->Draw(
      canvas,
      vertical() ? RECT{inner, thumb.start, outer, end} : RECT{thumb.start, inner, end, outer},
      static_cast<float>(outer - inner) / 2);
}

bool ScrollBar::IsShown() {
  if (metrics_.MaxPosition() == 0) return false;
  return !reveal_on_hover_ || grip_ || (parent() && parent()->IsHovered());
}

ScrollBar::Span ScrollBar::Track() const {
  const int inset = dpi::Scale(kEndInset);
  return {inset, std::max((vertical() ? Height(bounds()) : Width(bounds())) - 2 * inset, 0)};
}

ScrollBar::Span ScrollBar::Thumb() const {
  const Span track = Track();
  if (metrics_.MaxPosition() == 0) return track;
  const int proportional = MulDiv(track.length, metrics_.viewport, metrics_.content);
  const int length = std::min(std::max(proportional, dpi::Scale(kMinThumbLength)), track.length);
  return {track.start + MulDiv(track.length - length, metrics_.position, metrics_.MaxPosition()),
          length};
}

void ScrollBar::UpdatePlacement() {
  LayoutParams& params = EditLayoutParams();
  params.floating = true;
  params.x = params.y = {};
  (vertical() ? params.x : params.y).size = thickness_;
  params.alignment = vertical() ? Alignment{Align::kEnd, Align::kStretch}
                                : Alignment{Align::kStretch, Align::kEnd};
}

void ScrollBar::Press(int along) {
  const Span thumb = Thumb();
  if (along >= thumb.start && along < thumb.start + thumb.length) {
    grip_ = along - thumb.start;
    Invalidate();
    return;
  }
  ScrollTo(metrics_.position + (along < thumb.start ? -metrics_.viewport : metrics_.viewport));
}

void ScrollBar::Drag(int along) {
  const Span track = Track();
  const Span thumb = Thumb();
  const int travel = track.length - thumb.length;
  const int start = along - *grip_;
  if (travel <= 0 || start == thumb.start) return;
  ScrollTo(MulDiv(std::clamp(start - track.start, 0, travel), metrics_.MaxPosition(), travel));
}

void ScrollBar::ScrollTo(int position) {
  position = std::clamp(position, 0, metrics_.MaxPosition());
  if (position == metrics_.position || !scroll_handler_) return;

  const Held<> keep_alive(this);
  const Held<> keep_parent_alive(parent());
  // A copy, because the handler may destroy the bar, which drops it.
  const ScrollHandler handler = scroll_handler_;
  handler(position);
  if (!IsDestroyed()) FireEvent(event::kScrollBarMoved);
}

}  // namespace hv
