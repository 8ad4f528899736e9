#include "widgets/radio_group.h"

#include "core/registry.h"
#include "widgets/arrow_keys.h"

namespace hv {
namespace {

const KindRegistration kRadioGroup = RegisterKind<RadioGroup, IHVRadioGroup>("radio-group");

void CollectRadios(const Element& parent, std::vector<Held<RadioButton>>& radios) {
  for (Element* child : parent.children()) {
    if (auto* radio = dynamic_cast<RadioButton*>(child)) radios.push_back(radio);
    if (!dynamic_cast<RadioGroup*>(child)) CollectRadios(*child, radios);
  }
}

}  // namespace

void RadioGroup::SelectButton(IHVCheckButton* button) {
  if (button && Contains(From(button))) button->SetChecked(true);
}

void RadioGroup::HandleMessage(Message& message) {
  const int direction = ArrowDirection(message);
  const auto* current = direction ? dynamic_cast<RadioButton*>(From(message.sender)) : nullptr;
  if (!current) return;

  message.handled = true;
  const Held<RadioButton> next = NextChoice(Members(), current, direction);
  if (!next) return;
  next->SetFocus();
  if (!next->IsDestroyed()) next->ClickByKeyboard();
}

void RadioGroup::UncheckAllBut(RadioButton& chosen) {
  for (const Held<RadioButton>& member : Members()) {
    // A listener may have made another choice meanwhile.
    if (member.get() != &chosen && chosen.IsChecked()) member->SetChecked(false);
  }
}

void RadioGroup::OnChosenByUser(RadioButton& chosen) {
  const ATL::CComPtr<IZRData> data = Util::Data::CreateZRData();
  data->SetString(L"strName", chosen.GetName());
  FireEvent(event::kRadioSelectionChanged, data);
}

RadioButton* RadioGroup::TabStop() {
  RadioButton* first = nullptr;
  for (const Held<RadioButton>& member : Members()) {
    if (!member->IsVisible() || !member->IsEnabledInTree()) continue;
    if (member->IsChecked()) return member.get();
    if (!first) first = member.get();
  }
  return first;
}

std::vector<Held<RadioButton>> RadioGroup::Members() {
  std::vector<Held<RadioButton>> members;
  CollectRadios(*this, members);
  return members;
}

}  // namespace hv
