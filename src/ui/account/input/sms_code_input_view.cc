#include "ui/account/input/sms_code_input_view.h"

#include "contract/captcha.h"
#include "ui/account/input/field_look.h"
#include "uikit/helper/hv_helper_func.h"

using namespace contract::sms_code_input;
namespace captcha = contract::captcha;
namespace form = contract::account_form;
using framework::Variant;

void SmsCodeInputView::SubscribeProperties(Model* model) {
  BindText(model, Property::kTitle, L"SMSCodeTitleStatic");
  BindPlaceholder(model, Property::kPlaceholder, L"SmsInputEdit");
  BindText(model, Property::kRequestText, L"GetSMSCodeBtn");
  BindEnabled(model, Property::kRequestEnabled, L"GetSMSCodeBtn");
  BindText(model, Property::kVoiceText, L"GetSMSVoiceCodeStatic");
  BindShown(model, Property::kVoiceShown, L"GetSMSVoiceCodeStatic");
}

hv::Ref<IHVFrame> SmsCodeInputView::BuildFrame(IHVFrame* host, const Variant& /*params*/) {
  LoadSkin(L"platformxtml:AccountViewXML/SmsCodeInputView.xml|SMSCodeInputFrame", host);
  edit_ = Find<IHVEdit>(L"SmsInputEdit");
  clear_button_ = Find<IHVButton>(L"ClearSmsCodeBtn");
  return root_frame();
}

void SmsCodeInputView::OnActivate() {
  On(edit_, hv::event::kTextChanged, &SmsCodeInputView::OnTextChanged);
  OnClick(L"GetSMSCodeBtn", [this] { RequestCode(Action::kRequestSms); });
  OnClick(L"GetSMSVoiceCodeStatic", [this] { RequestCode(Action::kRequestVoice); });
  OnClick(clear_button_, &SmsCodeInputView::ClearSmsCode);
  messages_.AddMessageHandler(edit_, hv::MessageId::kFocusChanged,
                              &SmsCodeInputView::OnFocusChanged);
}

void SmsCodeInputView::OnStateEntered(State state, const Variant& data) {
  if (state != State::kCaptchaNeeded) return;
  const Variant answer = RunCaptcha(data.GetStr(form::kUrl));
  if (answer.GetInt32(captcha::kResult, captcha::kCancelled) != captcha::kSolved) return;
  SendAction(Action::kRequestSms, WithCaptchaProof(MakeRequest(), answer));
}

void SmsCodeInputView::SetPhoneAndArea(std::string phone, std::string area) {
  phone_ = std::move(phone);
  area_ = std::move(area);
}

void SmsCodeInputView::OnTextChanged() {
  const std::string code = hv::helper::GetEditText(edit_);
  delegate_->OnSmsCodeChanged(code);
  SendFieldChange(Action::kChanged, Field::kSmsCode, code);
  UpdateClearButton(clear_button_, edit_);
}

void SmsCodeInputView::OnFocusChanged(hv::Message& message) {
  PaintUnderline(Find(L"SMSCodeLine"), message.active);
  UpdateClearButton(clear_button_, edit_, /*focus_lost=*/!message.active);
}

void SmsCodeInputView::RequestCode(Action action) {
  // The button is about to be disabled, and the code is what the user types next.
  edit_->SetFocus();
  delegate_->OnBeforeRequestSmsCode();
  SendAction(action, MakeRequest());
}

Variant SmsCodeInputView::MakeRequest() const {
  return Variant::Object(
      {{form::kPhone, phone_}, {form::kArea, area_}, {kBusinessId, business_id_}});
}
