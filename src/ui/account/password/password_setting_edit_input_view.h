#pragma once

#include "uikit/control/edit_input_view.h"

// The nickname field of the password setting page, underlined like the other account fields.
class PasswordSettingEditInputView : public EditInputView {
 public:
  using EditInputView::EditInputView;

 private:
  hv::Ref<IHVFrame> BuildFrame(IHVFrame* host, const Variant& params) override;
  void SetFrameBorderState(IHVFrame* element, bool focused) override;
};
