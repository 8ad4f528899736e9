/*
 * Stateless helpers that place a bar's buttons, open its menu and read the choice back. A null
 * stub or menu makes the call do nothing, and a null item is no separator.
 */
#include "ui/inmeeting/view/members/bar_layout.h"

#include <utility>

#include "basalt/data.h"
#include "basalt/strings.h"
#include "uikit/element/element_helpers.h"

namespace members_bar {

void SetDocked(IHVFrame* stub, bool docked) {
  if (!stub) return;
  stub->SetHidden(docked);
  // The alignment belongs to the bar, which is reached as the stub's parent.
  if (IHVFrame* bar = stub->GetParent()) {
    bar->SetContentAlignment(docked ? L"CENTER" : L"RIGHTCENTER");
  }
}

void PopupAtMoreButton(IHVMenu* menu, IHVFrame* bar) {
  if (!menu) return;
  menu->PopupAt(FindChildButton(bar, L"moreCtrlButton"), {}, hv::MenuPlacement::kBelow);
}

std::optional<int> ChosenNumber(IZRData* choice) {
  const auto number = basalt::ParseInteger(Util::Data::GetZRDataStr(choice, L"name"));
  if (!number) return std::nullopt;
  return static_cast<int>(*number);
}

bool IsSeparator(IHVMenuItem* item) { return item && item->GetName() == kSeparatorName; }

bool IsSeparator(const framework::Variant& entry) {
  return entry.GetBool(contract::host_control::kIsSeparator);
}

framework::Variant WithBar(framework::Variant context, contract::host_control::Bar bar) {
  // `context` is the function's own parameter, so Set changes that one, and the result is moved
  // out.
  return std::move(context.Set(contract::host_control::kBar, bar));
}

}  // namespace members_bar
