/*
 * Brings a tab control and the caller's list of its buttons in line with the specs in one pass,
 * changing both together so that positions keep matching.
 */
#include "ui/setting/quality/quality_tab_buttons.h"

#include "hv/factory.h"

namespace {

hv::Ref<IHVTabButton> MakeTabButton(IHVTabControl* tabs, int index, std::wstring_view style) {
  const hv::Ref<IHVTabButton> button = hv::Make<IHVTabButton>();
  button->SetStyle(style);
  button->Create(tabs, nullptr);
  tabs->InsertFrame(button, index);
  return button;
}

}  // namespace

void SyncTabButtons(IHVTabControl* tabs, std::vector<hv::Ref<IHVTabButton>>& buttons,
                    const std::vector<TabButtonSpec>& specs, std::wstring_view style) {
  if (!tabs) return;
  for (size_t index = 0; index < specs.size(); ++index) {
    const TabButtonSpec& spec = specs[index];
    // The old button is removed before its successor goes in at the same index, so the later tabs
    // keep their places.
    if (index < buttons.size() && buttons[index]->GetName() != spec.name) {
      tabs->DelFrame(buttons[index]);
      buttons[index] = MakeTabButton(tabs, static_cast<int>(index), style);
    } else if (index == buttons.size()) {
      buttons.push_back(MakeTabButton(tabs, static_cast<int>(index), style));
    }
    buttons[index]->SetName(spec.name);
    buttons[index]->SetText(spec.title);
  }
  // Trims from the end: five buttons for three specs lose 4, then 3.
  while (buttons.size() > specs.size()) {
    tabs->DelFrame(buttons.back());
    buttons.pop_back();
  }
}
