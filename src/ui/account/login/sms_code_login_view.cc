#include "ui/account/login/sms_code_login_view.h"

#include "contract/sms_code_login.h"
#include "ui/controller/navigation_child_view_controller.h"
#include "ui/controller/page_route.h"

using namespace contract::sms_code_login;
namespace form = contract::account_form;

namespace {

// A page in a bar has no window to raise, so it comes to the top by being shown anew.
class SmsCodeLoginController : public NavigationChildViewController<SmsCodeLoginView, kModelId> {
 public:
  void Call(std::string_view action, framework::Variant params) override {
    if (action == contract::command::kBringToTop) action = contract::command::kShow;
    NavigationChildViewController::Call(action, std::move(params));
  }
};

const PageRoute<SmsCodeLoginController> kRoute(contract::page::kSmsCodeLogin, RouteTable::kLogin);

}  // namespace

SmsCodeLoginView::SmsCodeLoginView(const Variant& params)
    : phone_(params.GetStr(form::kPhone)), area_(params.GetStr(form::kArea)) {}

void SmsCodeLoginView::SubscribeProperties(Model* model) {
  BindText(model, Property::kTitle, L"SmsLoginTitleStatic");
  BindText(model, Property::kUsePasswordText, L"UseAccountLoginBtn");
  BindText(model, Property::kSignInText, L"SmsCodeLoginBtn");
  BindText(model, Property::kRegisterText, L"NewUserRegisterBtn");
  BindEnabled(model, Property::kSignInEnabled, L"SmsCodeLoginBtn");
  BindShown(model, Property::kRegisterShown, L"NewUserRegisterBtn");
  BindLink(model, Property::kOpenUrl);
}

hv::Ref<IHVFrame> SmsCodeLoginView::BuildFrame(IHVFrame* host, const Variant& /*params*/) {
  return LoadSkin(L"platformxtml:AccountViewXML/SmsCodeLoginView.xml|SmsCodeLoginWnd", host);
}

void SmsCodeLoginView::OnActivate() {
  MakeFields();
  OnClick(L"UseAccountLoginBtn", &SmsCodeLoginView::UsePassword);
  OnClick(L"SmsCodeLoginBtn", &SmsCodeLoginView::SignIn);
  OnClick(L"NewUserRegisterBtn", [this] { SendAction(Action::kRegister); });
  PairEdits(phone_view_->GetPhoneNumberEdit(), sms_code_view_->GetCodeEdit(),
            Find(L"SmsCodeLoginBtn"), [this] { SignIn(); });
  SendFieldChange(Action::kFieldChanged, Field::kPhone, phone_);
}

bool SmsCodeLoginView::OnViewEvent(AppBaseView* /*sender*/, ViewEvent event,
                                   const Variant& /*argument*/, Variant* /*reply*/) {
  if (!event.Is(NavigationBarView::Event::kPagePushed)) return false;
  if (phone_view_) phone_view_->GetPhoneNumberEdit()->SetFocus();
  return true;
}

void SmsCodeLoginView::MakeFields() {
  phone_view_ = MakeChild<PhoneInputView>(contract::phone_input::kModelId,
                                          Find(L"PhoneNumberContainer"), {}, this, phone_, area_);
  area_ = phone_view_->GetShowCountryCode();

  sms_code_view_ =
      MakeChild<SmsCodeInputView>(contract::sms_code_input::kModelId, Find(L"SMSCodeContainer"), {},
                                  this, SmsCodeInputView::Business::kSignIn);
  sms_code_view_->SetPhoneAndArea(phone_, area_);
}

void SmsCodeLoginView::OnPhoneNumberChanged(const std::string& phone) {
  if (!sms_code_view_) return;
  phone_ = phone;
  area_ = phone_view_->GetShowCountryCode();
  sms_code_view_->SetPhoneAndArea(phone_, area_);
  SendFieldChange(Action::kFieldChanged, Field::kPhone, phone);
}

void SmsCodeLoginView::OnAreaCodeChanged(const std::string& area) {
  if (!sms_code_view_) return;
  area_ = area;
  sms_code_view_->SetPhoneAndArea(phone_, area_);
  SendFieldChange(Action::kFieldChanged, Field::kArea, area);
}

void SmsCodeLoginView::OnSmsCodeChanged(const std::string& code) {
  code_ = code;
  SendFieldChange(Action::kFieldChanged, Field::kSmsCode, code);
}

void SmsCodeLoginView::SignIn() {
  SendAction(
      Action::kSignIn,
      Variant::Object({{form::kPhone, phone_}, {form::kSmsCode, code_}, {form::kArea, area_}}));
}

void SmsCodeLoginView::UsePassword() {
  SendAction(
      Action::kUsePassword,
      Variant::Object({{form::kPhone, phone_}, {form::kArea, phone_view_->GetShowCountryCode()}}));
}
