#pragma once

#include <vector>

#include "widgets/radio_button.h"

namespace hv {

class RadioGroup : public Kind<IHVRadioGroup> {
 public:
  // IHVRadioGroup
  void SelectButton(IHVCheckButton* button) override;

  // Element
  void HandleMessage(Message& message) override;

  void UncheckAllBut(RadioButton& chosen);
  void OnChosenByUser(RadioButton& chosen);
  // Where Tab enters the group: the checked choice, or the first with none, as Windows does.
  RadioButton* TabStop();

 private:
  std::vector<Held<RadioButton>> Members();
};

}  // namespace hv
