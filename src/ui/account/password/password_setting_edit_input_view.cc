#include "ui/account/password/password_setting_edit_input_view.h"

#include "ui/account/input/field_look.h"

hv::Ref<IHVFrame> PasswordSettingEditInputView::BuildFrame(IHVFrame* host,
                                                           const Variant& /*params*/) {
  return LoadSkin(L"platformxtml:AccountViewXML/PasswordSettingView.xml|EditInputFrame", host);
}

void PasswordSettingEditInputView::SetFrameBorderState(IHVFrame* /*element*/, bool focused) {
  PaintUnderline(Find(L"Line"), focused);
}
