#include "ui/account/login/account_login_view.h"

#include "contract/password_login.h"
#include "ui/account/input/field_look.h"
#include "ui/controller/navigation_child_view_controller.h"
#include "ui/controller/page_route.h"
#include "uikit/helper/hv_helper_func.h"

using namespace contract::password_login;
namespace form = contract::account_form;
using framework::Variant;

using AccountLoginController = NavigationChildViewController<AccountLoginView, kModelId>;
const PageRoute<AccountLoginController> kRoute(contract::page::kPasswordLogin, RouteTable::kLogin);

AccountLoginView::AccountLoginView(const Variant& params)
    : phone_(params.GetStr(form::kPhone)), area_(params.GetStr(form::kArea)) {}

void AccountLoginView::SubscribeProperties(Model* model) {
  BindText(model, Property::kTitle, L"AccountLoginTitleStatic");
  BindText(model, Property::kUseSmsCodeText, L"UseSmsLoginBtn");
  BindText(model, Property::kSignInText, L"LoginBtn");
  BindText(model, Property::kRegisterText, L"NewUserRegisterBtn");
  BindText(model, Property::kPasswordTitle, L"PasswordTitleStatic");
  BindText(model, Property::kRememberText, L"RemberPassword");
  BindPlaceholder(model, Property::kPasswordPlaceholder, L"PasswordInputEdit");
  BindEnabled(model, Property::kSignInEnabled, L"LoginBtn");
  BindShown(model, Property::kRegisterShown, L"NewUserRegisterBtn");
  BindShown(model, Property::kForgotPasswordShown, L"ForgetPassword");
  BindLink(model, Property::kOpenUrl);
  Subscribe(model, Property::kForgotPasswordText, &AccountLoginView::SetForgotPasswordText);
  Subscribe(model, Property::kPassword,
            [this](const Variant& password) { password_edit_->SetText(password.AsWStr()); });
  Subscribe(model, Property::kRememberChecked,
            [this](const Variant& checked) { remember_check_->SetChecked(checked.AsBool()); });
}

hv::Ref<IHVFrame> AccountLoginView::BuildFrame(IHVFrame* host, const Variant& /*params*/) {
  LoadSkin(L"platformxtml:AccountViewXML/AccountLoginView.xml|AccountLoginWnd", host);
  password_edit_ = Find<IHVEdit>(L"PasswordInputEdit");
  remember_check_ = Find<IHVCheckButton>(L"RemberPassword");
  return root_frame();
}

void AccountLoginView::OnActivate() {
  SetViewShown(true);
  CreatePhoneInputView();

  OnClick(L"LoginBtn", &AccountLoginView::SignIn);
  OnClick(L"UseSmsLoginBtn", [this] { SendAction(Action::kUseSmsCode, DescribePhone()); });
  OnClick(L"NewUserRegisterBtn", [this] { SendAction(Action::kRegister); });
  OnClick(L"ForgetPassword", [this] { SendAction(Action::kForgotPassword); });
  OnClick(L"ClearPasswordBtn", &AccountLoginView::ClearPassword);
  On(password_edit_, hv::event::kTextChanged, &AccountLoginView::OnPasswordChanged);
  messages_.AddMessageHandler(password_edit_, hv::MessageId::kFocusChanged,
                              &AccountLoginView::OnPasswordFocusChanged);
  PairEdits(phone_view_->GetPhoneNumberEdit(), password_edit_, Find(L"LoginBtn"),
            [this] { SignIn(); });

  SendFieldChange(Action::kFieldChanged, Field::kPhone, phone_);
}

void AccountLoginView::OnDeactivate() { SetViewShown(false); }

bool AccountLoginView::OnViewEvent(AppBaseView* /*sender*/, ViewEvent event,
                                   const Variant& /*argument*/, Variant* /*reply*/) {
  if (!event.Is(NavigationBarView::Event::kPagePushed)) return false;
  if (phone_view_) phone_view_->GetPhoneNumberEdit()->SetFocus();
  return true;
}

void AccountLoginView::CreatePhoneInputView() {
  phone_view_ = MakeChild<PhoneInputView>(contract::phone_input::kModelId,
                                          Find(L"PhoneNumberContainer"), {}, this, phone_, area_);
}

void AccountLoginView::OnPhoneNumberChanged(const std::string& phone) {
  phone_ = phone;
  SendFieldChange(Action::kFieldChanged, Field::kPhone, phone);
}

void AccountLoginView::OnAreaCodeChanged(const std::string& area) {
  area_ = area;
  SendFieldChange(Action::kFieldChanged, Field::kArea, area);
}

void AccountLoginView::SetForgotPasswordText(const Variant& text) {
  Find<IHVButton>(L"ForgetPassword")->SetText(text.AsWStr());
  // A skin may repeat the caption.
  FindOptionalChild<IHVButton>(root_frame(), L"ForgetPasswordBtn")->SetText(text.AsWStr());
}

void AccountLoginView::OnPasswordChanged() {
  UpdateClearPasswordButton(/*focus_lost=*/!password_edit_->HasFocus());
  SendFieldChange(Action::kFieldChanged, Field::kPassword, hv::helper::GetEditText(password_edit_));
}

void AccountLoginView::OnPasswordFocusChanged(hv::Message& message) {
  PaintUnderline(Find(L"PasswordLine"), message.active);
  UpdateClearPasswordButton(/*focus_lost=*/!message.active);
}

void AccountLoginView::UpdateClearPasswordButton(bool focus_lost) {
  UpdateClearButton(Find<IHVButton>(L"ClearPasswordBtn"), password_edit_, focus_lost);
}

void AccountLoginView::ClearPassword() {
  password_edit_->SetFocus();
  password_edit_->SetText({});
  SendAction(Action::kPasswordCleared);
}

void AccountLoginView::SignIn() {
  SendAction(Action::kSignIn, DescribePhone()
                                  .Set(form::kPassword, hv::helper::GetEditText(password_edit_))
                                  .Set(kRemember, remember_check_->IsChecked()));
}

Variant AccountLoginView::DescribePhone() const {
  return Variant::Object(
      {{form::kPhone, phone_}, {form::kArea, phone_view_->GetShowCountryCode()}});
}
