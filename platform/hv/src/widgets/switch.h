#pragma once

#include "widgets/check_button.h"

namespace hv {

class Switch : public CheckButton {
 protected:
  float MarkRadius() const override { return xvisor::Radii::kRound; }
  void PaintInk(xvisor::Canvas& canvas, const RECT& mark, Color ink) override;
};

}  // namespace hv
