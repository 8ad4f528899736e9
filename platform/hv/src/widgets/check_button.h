#pragma once

#include "widgets/button.h"

namespace hv {

// A check box, and the base of the radio button and the switch, which draw another mark.
class CheckButton : public Kind<IHVCheckButton, Button> {
 public:
  // IHVButton
  void SetToggled(bool toggled) final { SetChecked(toggled); }

  // IHVCheckButton
  void SetChecked(bool checked) override;
  bool IsChecked() final { return IsToggled(); }

  // Element
  bool ApplyAttribute(const Attribute& attribute) override;
  bool IsPushButton() const override { return false; }

 protected:
  void Activate() override;
  SIZE IconSize() override;
  void PaintIcon(xvisor::Canvas& canvas, const RECT& rect) override;

  // Between the change of the state and its event. May call out to listeners.
  virtual void OnCheckChanged() {}
  virtual float MarkRadius() const;
  // The tick, dot or knob.
  virtual void PaintInk(xvisor::Canvas& canvas, const RECT& mark, Color ink);

 private:
  bool HasImages() { return Button::IconSize().cx > 0; }

  SIZE mark_size_ = {};
  Stateful<Color> mark_fill_;
  Stateful<Color> mark_border_;
  Stateful<Color> mark_focus_;
  Color mark_ink_ = 0;
};

}  // namespace hv
