#include "ui/account/binding/bind_mobile_phone_view.h"

#include "contract/bind_phone.h"
#include "ui/account/base_account_controller.h"
#include "ui/controller/navigation/navigation_bar_view_controller.h"
#include "ui/controller/page_route.h"

using namespace contract::bind_phone;
namespace form = contract::account_form;

namespace {

using BindMobilePhonController = AccountPageController<BindMobilePhoneView, kModelId>;
const PageRoute<BindMobilePhonController> kRoute(contract::page::kBindPhone);

using Business = SmsCodeInputView::Business;

struct Flow {
  Business business;
  Action request;
  bool has_subtitle = true;
};

Flow FlowOf(const framework::Variant& params) {
  const std::string from = params.GetStr(kFromPage);
  if (from == kGoogleRegister) return {Business::kGoogleRegister, Action::kBindForGoogle};
  if (from == kLattixRegister) {
    return {Business::kLattixRegister, Action::kBindForLattix, /*has_subtitle=*/false};
  }
  return {Business::kBindPhone, Action::kBind};
}

}  // namespace

void BindMobilePhoneView::SubscribeProperties(Model* model) {
  BindText(model, Property::kTitle, L"BindMobilePhoneTitleStatic");
  BindText(model, Property::kSubtitle, L"BindMobilePhoneSubTitleStatic");
  BindText(model, Property::kBindText, L"BingMobilePhoneBtn");
  BindEnabled(model, Property::kBindEnabled, L"BingMobilePhoneBtn");
  BindText(model, Property::kTips, L"BindMobilePhoneTipsStatic");
  BindTerms<Property>(model);
}

hv::Ref<IHVFrame> BindMobilePhoneView::BuildFrame(IHVFrame* host, const Variant& /*params*/) {
  LoadSkin(L"platformxtml:AccountViewXML/BindMobilePhoneView.xml|BindMobilePhoneWnd", host);
  Find(L"BindMobilePhoneSubTitleStatic")->SetHidden(!FlowOf(page_params_).has_subtitle);
  return root_frame();
}

void BindMobilePhoneView::OnActivate() {
  TermsFormView::OnActivate();
  if (!phone_view_) CreateChildViews();
  OnClick(L"BingMobilePhoneBtn", &BindMobilePhoneView::RequestBinding);
  SubmitOnEnter(Find(L"SMSCodeContainer"), Find(L"BingMobilePhoneBtn"),
                [this] { RequestBinding(); });
}

bool BindMobilePhoneView::OnViewEvent(AppBaseView* /*sender*/, ViewEvent event,
                                      const Variant& /*argument*/, Variant* /*reply*/) {
  if (!event.Is(NavigationBarView::Event::kPagePushed)) return false;
  if (phone_view_) phone_view_->GetPhoneNumberEdit()->SetFocus();
  return true;
}

void BindMobilePhoneView::CreateChildViews() {
  phone_view_ = MakeChild<PhoneInputView>(contract::phone_input::kModelId,
                                          Find(L"PhoneNumberContainer"), {}, this);
  if (page_params_.Has(form::kArea)) phone_view_->SetCountryCode(page_params_.GetStr(form::kArea));
  area_ = phone_view_->GetShowCountryCode();

  sms_code_view_ =
      MakeChild<SmsCodeInputView>(contract::sms_code_input::kModelId, Find(L"SMSCodeContainer"), {},
                                  this, FlowOf(page_params_).business);
}

void BindMobilePhoneView::OnPhoneNumberChanged(const std::string& phone) {
  phone_ = phone;
  if (sms_code_view_) sms_code_view_->SetPhoneAndArea(phone_, area_);
  SendFieldChange(Action::kFieldChanged, Field::kPhone, phone);
}

void BindMobilePhoneView::OnAreaCodeChanged(const std::string& area) {
  area_ = area;
  if (sms_code_view_) sms_code_view_->SetPhoneAndArea(phone_, area_);
  SendFieldChange(Action::kFieldChanged, Field::kArea, area);
}

void BindMobilePhoneView::OnSmsCodeChanged(const std::string& code) {
  code_ = code;
  SendFieldChange(Action::kFieldChanged, Field::kSmsCode, code);
}

void BindMobilePhoneView::RequestBinding() {
  Variant request = page_params_;
  request.Set(form::kPhone, phone_).Set(form::kSmsCode, code_).Set(form::kArea, area_);
  SendAction(FlowOf(page_params_).request, request);
}
