#include "widgets/slider.h"

#include <algorithm>
#include <cmath>

#include "core/registry.h"
#include "widgets/painting.h"

namespace hv {
namespace {

const KindRegistration kSlider = RegisterKind<Slider, IHVSlider>("slider");

constexpr int kArrowSteps = 20;
constexpr int kPageSteps = 5;
constexpr float kThumbStroke = 2;
constexpr float kActiveThumbStroke = 4;

}  // namespace

void Slider::HandleMessage(Message& message) {
  if (message.sender != self()) return;
  if (IsKeyMessage(message.id)) return HandleKey(message);

  if (message.id == MessageId::kLeftDown) {
    Press(ScreenToLocal(message.point));
  } else if (message.id == MessageId::kPointerMove && grip_) {
    DragTo(ScreenToLocal(message.point));
  } else if (message.id == MessageId::kLeftUp || message.id == MessageId::kCaptureLost) {
    grip_.reset();
  }
}

bool Slider::ApplyAttribute(const Attribute& attribute) {
  if (attribute.Is("thumb-size")) {
    thumb_size_ = attribute.AsLength();
  } else if (attribute.Is("thumb")) {
    thumb_color_ = attribute.AsColor();
  } else if (attribute.Is("thumb-focus")) {
    thumb_focus_color_ = attribute.AsColor();
  } else {
    return ProgressBar::ApplyAttribute(attribute);
  }
  return true;
}

SIZE Slider::MeasureContent(SIZE limit) {
  return {ProgressBar::MeasureContent(limit).cx, thumb_size_};
}

void Slider::PaintContent(xvisor::Canvas& canvas) {
  ProgressBar::PaintContent(canvas);

  const bool focused = ShowsFocus(*this);
  const float stroke = focused || (states() & kPressed) ? kActiveThumbStroke : kThumbStroke;
  const RECT thumb = ThumbRect();
  const float radius = static_cast<float>(thumb_size_) / 2;
  canvas.FillRoundRect(thumb, radius, focused ? thumb_focus_color_ : BarColor());
  canvas.FillCircle(PointIn(thumb, 0.5f, 0.5f), radius - ScaleExactly(stroke), thumb_color_);
}

int Slider::FilledWidth(int width) const {
  return thumb_size_ / 2 + ProgressBar::FilledWidth(width - thumb_size_);
}

RECT Slider::ThumbRect() const {
  const RECT area = content_bounds();
  return MakeRect({area.left + FilledWidth(Width(area)) - thumb_size_ / 2,
                   area.top + (Height(area) - thumb_size_) / 2},
                  {thumb_size_, thumb_size_});
}

void Slider::Press(POINT local_point) {
  const RECT thumb = ThumbRect();
  const bool on_thumb = local_point.x >= thumb.left && local_point.x < thumb.right;
  grip_ = on_thumb ? local_point.x - CenterOf(thumb).x : 0;
  if (!on_thumb) DragTo(local_point);
}

void Slider::DragTo(POINT local_point) {
  const RECT area = content_bounds();
  const int travel = Width(area) - thumb_size_;
  const int middle = local_point.x - *grip_;
  // A pixel may stand for several positions: holding the thumb still must not round it.
  if (travel <= 0 || middle == CenterOf(ThumbRect()).x) return;
  MoveTo(min() + span() * (middle - area.left - thumb_size_ / 2) / travel);
}

std::optional<double> Slider::PositionAfterKey(UINT key) {
  const auto step = [this](int steps) { return std::max(std::round(span() / steps), 1.0); };
  switch (key) {
    case VK_LEFT:
    case VK_DOWN:
      return GetPos() - step(kArrowSteps);
    case VK_RIGHT:
    case VK_UP:
      return GetPos() + step(kArrowSteps);
    case VK_NEXT:
      return GetPos() - step(kPageSteps);
    case VK_PRIOR:
      return GetPos() + step(kPageSteps);
    case VK_HOME:
      return min();
    case VK_END:
      return max();
    default:
      return std::nullopt;
  }
}

void Slider::HandleKey(Message& message) {
  const std::optional<double> position = PositionAfterKey(message.key);
  if (!position) return;

  if (message.id == MessageId::kKeyDown) {
    message.handled = true;
    moved_by_key_ = true;
    MoveTo(*position);
  } else if (message.id == MessageId::kKeyUp && std::exchange(moved_by_key_, false)) {
    message.handled = true;
    Send({.id = MessageId::kLeftUp, .point = CenterOf(GetScreenRect())});
  }
}

void Slider::MoveTo(double position) {
  SetPos(std::lround(std::clamp<double>(position, min(), max())));
}

}  // namespace hv
