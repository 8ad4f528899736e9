#include "ui/account/guest/guest_check_phone_view.h"

#include "contract/guest_check_phone.h"
#include "pages/controller_manager.h"
#include "ui/controller/navigation/navigation_bar_view_controller.h"
#include "ui/controller/route_tables.h"
#include "util/log.h"

using namespace contract::guest_check_phone;
namespace page = contract::page;

namespace {

constexpr wchar_t kPageSkin[] =
    L"platformxtml:AccountViewXML/GuestCheckPhoneView.xml|GuestCheckPhoneFrame";
constexpr wchar_t kWindowSkin[] =
    L"platformxtml:AccountViewXML/GuestCheckPhoneView.xml|GuestCheckWnd";

}  // namespace

bool GuestCheckPhoneView::IsFromMeeting(const Variant& params) {
  return params.GetStr(kFromScheme) == page::kInMeeting;
}

GuestCheckPhoneView::GuestCheckPhoneView(Variant params)
    : page_params_(std::move(params)),
      from_in_meeting_(IsFromMeeting(page_params_)),
      phone_(page_params_.GetStr(contract::account_form::kPhone)) {}

void GuestCheckPhoneView::SubscribeProperties(Model* model) {
  BindText(model, Property::kTitle, L"TitleStatic");
  BindText(model, Property::kCheckText, L"CheckBtn");
  BindEnabled(model, Property::kCheckEnabled, L"CheckBtn");
  BindText(model, Property::kTips, L"TipsStatic");
  BindTerms<Property>(model);
  BindText(model, Property::kSignInText, L"SignInorUpBtn");
  Subscribe(model, Property::kWindowTitle, &GuestCheckPhoneView::SetWindowTitle);
}

hv::Ref<IHVFrame> GuestCheckPhoneView::BuildFrame(IHVFrame* host, const Variant& /*params*/) {
  if (!LoadSkin(from_in_meeting_ ? kWindowSkin : kPageSkin, host)) {
    ORVANE_LOG(Error) << (from_in_meeting_ ? "wnd_ is nullptr." : "frame_ is nullptr.");
  }
  return root_frame();
}

void GuestCheckPhoneView::OnActivate() {
  TermsFormView::OnActivate();
  GetMainSchemeRouterManager().RegisterRouterNavigationEvent(this, this);
  if (!phone_view_) CreateChildViews();
  OnClick(L"SignInorUpBtn", [this] { SendAction(Action::kSignInInstead); });
  OnClick(L"CheckBtn", &GuestCheckPhoneView::RequestCheck);
  PairEdits(phone_view_->GetPhoneNumberEdit(), sms_code_view_->GetCodeEdit(),
            /*submit_button=*/nullptr, /*submit=*/nullptr);
  ReportField(Field::kPhone, phone_);
}

void GuestCheckPhoneView::OnDeactivate() {
  GetMainSchemeRouterManager().UnregisterRouterNavigationEvent(this);
}

bool GuestCheckPhoneView::OnViewEvent(AppBaseView* /*sender*/, ViewEvent event,
                                      const Variant& /*argument*/, Variant* /*reply*/) {
  if (!event.Is(NavigationBarView::Event::kPagePushed)) return false;
  if (phone_view_) phone_view_->GetPhoneNumberEdit()->SetFocus();
  return true;
}

void GuestCheckPhoneView::CreateChildViews() {
  phone_view_ = MakeChild<PhoneInputView>(contract::phone_input::kModelId,
                                          Find(L"PhoneNumberContainer"), {}, this, phone_);

  using enum SmsCodeInputView::Business;
  sms_code_view_ = MakeChild<SmsCodeInputView>(
      contract::sms_code_input::kModelId, Find(L"SMSCodeContainer"), {}, this,
      page_params_.GetStr(kFromScheme) == page::kJoin ? kGuestJoin : kSignIn);
}

void GuestCheckPhoneView::Show(bool show) {
  if (!window()) {
    ORVANE_LOG(Error) << "wnd_ is nullptr.";
    return;
  }
  ClearFields();
  window()->Show(show ? SW_SHOWNORMAL : SW_HIDE);
  if (show && phone_view_) phone_view_->GetPhoneNumberEdit()->SetFocus();
}

void GuestCheckPhoneView::SetWindowTitle(const Variant& title) {
  window()->SetTitle(title.AsWStr());
  FindChildStatic(window(), L"WindowTitle")->SetText(title.AsWStr());
}

void GuestCheckPhoneView::ClearFields() {
  if (phone_view_) phone_view_->ClearPhoneNumber();
  if (sms_code_view_) sms_code_view_->ClearSmsCode();
}

void GuestCheckPhoneView::OnPhoneNumberChanged(const std::string& phone) {
  phone_ = phone;
  ReportField(Field::kPhone, phone);
}

void GuestCheckPhoneView::OnSmsCodeChanged(const std::string& code) {
  code_ = code;
  ReportField(Field::kSmsCode, code);
}

void GuestCheckPhoneView::OnBeforeRequestSmsCode() {
  sms_code_view_->SetPhoneAndArea(phone_, phone_view_->GetShowCountryCode());
}

void GuestCheckPhoneView::ReportField(Field field, const std::string& content) {
  SendAction(Action::kFieldChanged,
             Variant::Object({{Key::kContent, content}, {Key::kField, field}}));
}

void GuestCheckPhoneView::RequestCheck() {
  if (page_params_.IsNull()) return;
  const Variant request = Variant(page_params_)
                              .Set(Key::kArea, phone_view_->GetShowCountryCode())
                              .Set(Key::kPhone, phone_)
                              .Set(Key::kSmsCode, code_);
  SendAction(Action::kCheck, request);
  SendAction(Action::kAfterCheck, request);
}

void GuestCheckPhoneView::OnSchemeRouterNavigationEvent(const SchemeRouterNavigationEvent& event) {
  using enum contract::router::NavigationFlag;
  if (from_in_meeting_) return Show(false);

  auto& bars = NavigationBarViewController::GetInstance();
  if (event.flag == kPopAll) return bars.PopAllViews(event.navigation);
  if (event.flag != kPopAllAndClose) {
    ClearFields();
    return bars.PopView(event.navigation);
  }
  if (event.navigation == contract::navigation_bar::kJoin) {
    return CallPage(page::kJoin, contract::command::kClose);
  }
  ORVANE_LOG(Error) << "unidentified operation, navigation=" << event.navigation
                    << ", flag=" << event.flag;
}
