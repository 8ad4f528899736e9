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

 private:
  std::vector<Held<RadioButton>> Members();
};

}  // namespace hv
