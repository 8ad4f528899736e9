#include "widgets/radio_button.h"

#include "widgets/painting.h"
#include "widgets/radio_group.h"

namespace hv {
namespace {

constexpr float kDotRadius = 0.2f;  // Of the mark's width.

}  // namespace

RadioGroup* RadioButton::group() const {
  for (Element* above = parent(); above; above = above->parent()) {
    if (auto* found = dynamic_cast<RadioGroup*>(above)) return found;
  }
  return nullptr;
}

bool RadioButton::StopsTab() {
  if (!IsFocusable()) return false;
  RadioGroup* owner = group();
  return !owner || owner->TabStop() == this;
}

void RadioButton::Activate() {
  if (!toggles_on_click() || IsChecked()) return;
  SetChecked(true);
  if (RadioGroup* owner = group(); owner && IsChecked()) owner->OnChosenByUser(*this);
}

void RadioButton::OnCheckChanged() {
  if (RadioGroup* owner = group(); owner && IsChecked()) owner->UncheckAllBut(*this);
}

void RadioButton::PaintInk(xvisor::Canvas& canvas, const RECT& mark, Color ink) {
  if (!IsChecked()) return;
  canvas.FillCircle(PointIn(mark, 0.5f, 0.5f), static_cast<float>(Width(mark)) * kDotRadius, ink);
}

}  // namespace hv
