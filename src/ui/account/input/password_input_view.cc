#include "ui/account/input/password_input_view.h"

#include "contract/password_input.h"
#include "ui/account/input/field_look.h"
#include "uikit/helper/edit_helper.h"
#include "uikit/helper/hv_helper_func.h"

using namespace contract::password_input;

void PasswordInputView::SubscribeProperties(Model* model) {
  BindShown(model, Property::kClearButtonShown, L"ClearPasswordBtn");
  BindText(model, Property::kTitle, L"PasswordTitleStatic");
  BindText(model, Property::kDescription, L"PasswordDescriptionStatic");
  BindPlaceholder(model, Property::kPlaceholder, L"PasswordInputEdit");
}

hv::Ref<IHVFrame> PasswordInputView::BuildFrame(IHVFrame* host, const Variant& /*params*/) {
  LoadSkin(L"platformxtml:AccountViewXML/PasswordInputView.xml|PasswordInputFrame", host);
  edit_ = Find<IHVEdit>(L"PasswordInputEdit");
  return root_frame();
}

void PasswordInputView::OnActivate() {
  On(edit_, hv::event::kTextChanged, &PasswordInputView::OnTextChanged);
  OnClick(L"ClearPasswordBtn", [this] { hv::helper::ClearAndFocus(edit_); });
  OnClick(L"DisplayPasswordBtn",
          [this] { hv::helper::TogglePasswordShown(edit_, Find(L"DisplayPasswordBtn")); });
  messages_.AddMessageHandler(edit_, hv::MessageId::kFocusChanged, [this](hv::Message& message) {
    PaintUnderline(Find(L"PasswordInputLine"), message.active);
  });
}

bool PasswordInputView::OnViewEvent(AppBaseView* /*sender*/, ViewEvent event,
                                    const Variant& /*argument*/, Variant* /*reply*/) {
  if (event.Is(Event::kTakeFocus)) edit_->SetFocus();
  return false;
}

void PasswordInputView::OnTextChanged() {
  const std::string password = hv::helper::GetEditText(edit_);
  delegate_->OnPasswordChanged(password);
  SendAction(Action::kChanged, password);
}
