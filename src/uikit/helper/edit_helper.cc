/*
 * Small actions and tests that forms share for their edits, built on the edit's own state.
 */
#include "uikit/helper/edit_helper.h"

namespace hv::helper {

void ClearAndFocus(const Ref<IHVEdit>& edit) {
  edit->SetText({});
  edit->SetFocus();
}

void TogglePasswordShown(const Ref<IHVEdit>& edit, const Ref<IHVFrame>& eye_button) {
  // The old masked state becomes the new shown state: a masked edit gives true and is unmasked.
  const bool show = edit->IsPassword();
  edit->SetPassword(!show);
  eye_button->SetStyle(show ? L"show_password_opt" : L"hidden_password_opt");
}

bool IsEnterKey(const Message& message) {
  return message.id == MessageId::kKeyDown && message.key == VK_RETURN &&
         ATL::QueryAs<IHVEditBase>(message.sender);
}

}  // namespace hv::helper
