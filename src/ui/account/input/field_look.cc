#include "ui/account/input/field_look.h"

#include "contract/theme.h"
#include "hv/theme.h"
#include "uikit/helper/hv_helper_func.h"

void PaintUnderline(IHVFrame* line, bool focused) {
  hv::helper::SetBackgroundColor(
      line, hv::theme::GetColor(focused ? contract::theme::kAccent : contract::theme::kHairline));
}

void UpdateClearButton(const hv::Ref<IHVControl>& button, const hv::Ref<IHVEdit>& edit,
                       bool focus_lost) {
  button->SetHidden(focus_lost ? !button->IsHovered() : edit->GetText().empty());
}
