#include "ui/account/password/password_setting_view.h"

#include "contract/password_setting.h"
#include "ui/account/base_account_controller.h"
#include "ui/controller/page_route.h"

using namespace contract::password_setting;
namespace form = contract::account_form;

namespace {

using PasswordSettingController = AccountPageController<PasswordSettingView, kModelId>;
const PageRoute<PasswordSettingController> kRoute(contract::page::kSetPassword, RouteTable::kLogin);

}  // namespace

void PasswordSettingView::SubscribeProperties(Model* model) {
  Subscribe(model, Property::kConfirmEnabled, [this](const Variant& enabled) {
    if (enabled.IsBool()) Find(L"ConfirmBtn")->SetEnabled(enabled.AsBool());
  });
  BindNickname(model, Property::kNicknamePrompt, &EditInputView::ShowPrompt);
  BindNickname(model, Property::kNickname, &EditInputView::SetText);
  BindNickname(model, Property::kNicknameTitle, &EditInputView::SetTitle);
  BindNickname(model, Property::kNicknamePlaceholder, &EditInputView::SetPlaceholder);
  BindText(model, Property::kPasswordTitle, L"PasswordTitleStatic");
  BindText(model, Property::kConfirmText, L"ConfirmBtn");
  BindText(model, Property::kTips, L"ConfirmTipsStatic");
  BindTerms<Property>(model);
}

void PasswordSettingView::BindNickname(Model* model, Property property,
                                       void (EditInputView::*setter)(std::string_view)) {
  Subscribe(model, property, [this, setter](const Variant& text) {
    if (text.IsString() && nickname_view_) (nickname_view_.get()->*setter)(text.AsStr());
  });
}

hv::Ref<IHVFrame> PasswordSettingView::BuildFrame(IHVFrame* host, const Variant& /*params*/) {
  if (LoadSkin(L"platformxtml:AccountViewXML/PasswordSettingView.xml|PasswordSettingWnd", host)) {
    CreateInputViews();
  }
  return root_frame();
}

void PasswordSettingView::CreateInputViews() {
  password_view_ = MakeChild<PasswordInputView>(contract::password_input::kModelId,
                                                Find(L"PasswordContainer"), {}, this);
  nickname_view_ =
      MakeChild<PasswordSettingEditInputView>(nullptr, Find(L"NicknameContainer"), {}, this);
}

void PasswordSettingView::OnActivate() {
  TermsFormView::OnActivate();
  OnClick(L"ConfirmBtn", &PasswordSettingView::Confirm);
  SubmitOnEnter(root_frame(), Find(L"ConfirmBtn"), [this] { Confirm(); });
  SendViewEventTo(password_view_.get(), PasswordInputView::Event::kTakeFocus);
  SendAction(Action::kActivated, Variant::Object({{kFrom, kFromThisPage}}));
}

void PasswordSettingView::OnPasswordChanged(const std::string& password) {
  password_ = password;
  SendFieldChange(Action::kFieldChanged, Field::kPassword, password);
}

void PasswordSettingView::OnEditInputChanged(EditInputView* /*view*/, const std::string& text) {
  name_ = text;
  SendFieldChange(Action::kFieldChanged, Field::kNickname, text);
}

void PasswordSettingView::Confirm() {
  Variant request = page_params_;
  request.Set(form::kPassword, password_).Set(kName, name_);
  if (page_params_.Has(kAuthCode)) request.Set(form::kSmsCode, page_params_.GetStr(kAuthCode));
  SendAction(Action::kConfirm, request);
}
