#pragma once

#include "widgets/check_button.h"

namespace hv {

class RadioGroup;

class RadioButton : public CheckButton {
 public:
  // The nearest group above it, if any.
  RadioGroup* group() const;

  // A group is one stop of Tab, and the arrows move within it.
  bool StopsTab() override;

 protected:
  void Activate() override;
  void OnCheckChanged() override;
  float MarkRadius() const override { return xvisor::Radii::kRound; }
  void PaintInk(xvisor::Canvas& canvas, const RECT& mark, Color ink) override;
};

}  // namespace hv
