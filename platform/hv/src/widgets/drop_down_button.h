#pragma once

#include "widgets/button.h"

namespace hv {

class DropDownButton : public Kind<IHVDropDownButton, Button> {
 protected:
  Insets ContentInsets() const override;
  void PaintContent(xvisor::Canvas& canvas) override;
};

}  // namespace hv
