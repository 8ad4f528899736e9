#include "widgets/check_button.h"

#include "core/registry.h"
#include "widgets/painting.h"
#include "widgets/radio_button.h"
#include "widgets/switch.h"

namespace hv {
namespace {

// Together, because the first one is what the interface id makes.
const KindRegistration kCheck = RegisterKind<CheckButton, IHVCheckButton>("check");
const KindRegistration kRadio = RegisterKind<RadioButton, IHVCheckButton>("radio");
const KindRegistration kSwitch = RegisterKind<Switch, IHVCheckButton>("switch");

constexpr float kBoxRadius = 4;
constexpr float kTickStroke = 1.75f;
constexpr float kFocusStroke = 2;

}  // namespace

void CheckButton::SetChecked(bool checked) {
  if (checked == IsChecked()) return;
  const Held<> keep_alive(this);
  Button::SetToggled(checked);
  OnCheckChanged();
  if (IsDestroyed() || checked != IsChecked()) return;

  const ATL::CComPtr<IZRData> data = Util::Data::CreateZRData();
  data->SetBool(L"bChecked", checked);
  FireEvent(event::kCheckChanged, data);
}

bool CheckButton::ApplyAttribute(const Attribute& attribute) {
  if (attribute.Is("mark-size")) {
    mark_size_ = attribute.AsSize();
  } else if (attribute.IsStateful("mark-fill")) {
    attribute.Store(mark_fill_, attribute.AsColor());
  } else if (attribute.IsStateful("mark-border")) {
    attribute.Store(mark_border_, attribute.AsColor());
  } else if (attribute.IsStateful("mark-focus")) {
    attribute.Store(mark_focus_, attribute.AsColor());
  } else if (attribute.Is("mark-ink")) {
    mark_ink_ = attribute.AsColor();
  } else {
    return Button::ApplyAttribute(attribute);
  }
  return true;
}

void CheckButton::Activate() {
  if (toggles_on_click()) SetChecked(!IsChecked());
}

SIZE CheckButton::IconSize() { return HasImages() ? Button::IconSize() : mark_size_; }

void CheckButton::PaintIcon(xvisor::Canvas& canvas, const RECT& rect) {
  const float radius = MarkRadius();
  if (HasImages()) {
    Button::PaintIcon(canvas, rect);
  } else {
    canvas.FillRoundRect(rect, radius, mark_fill_.Get(states()));
    canvas.StrokeRoundRect(rect, radius, ScaleExactly(1), mark_border_.Get(states()));
    PaintInk(canvas, rect, mark_ink_);
  }
  if (ShowsFocus(*this)) {
    canvas.StrokeRoundRect(rect, radius, ScaleExactly(kFocusStroke), mark_focus_.Get(states()));
  }
}

float CheckButton::MarkRadius() const { return ScaleExactly(kBoxRadius); }

void CheckButton::PaintInk(xvisor::Canvas& canvas, const RECT& mark, Color ink) {
  if (!IsChecked()) return;
  const xvisor::PointF tick[] = {PointIn(mark, 0.27f, 0.52f), PointIn(mark, 0.44f, 0.68f),
                                 PointIn(mark, 0.74f, 0.34f)};
  canvas.DrawPolyline(tick, ScaleExactly(kTickStroke), ink);
}

}  // namespace hv
