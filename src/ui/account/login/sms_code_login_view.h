#pragma once

#include <string>

#include "contract/sms_code_login.h"
#include "ui/account/input/phone_input_view.h"
#include "ui/account/input/sms_code_input_view.h"

// The page that signs in with a phone number and an SMS code (contract/sms_code_login.h).
class SmsCodeLoginView : public FormViewOf<contract::sms_code_login::Contract>,
                         public IPhoneInputViewDelegate,
                         public ISmsCodeInputViewDelegate {
 public:
  explicit SmsCodeLoginView(const Variant& params);

 private:
  // AppView
  void SubscribeProperties(Model* model) override;
  hv::Ref<IHVFrame> BuildFrame(IHVFrame* host, const Variant& params) override;
  void OnActivate() override;
  bool OnViewEvent(AppBaseView* sender, ViewEvent event, const Variant& argument,
                   Variant* reply) override;

  // IPhoneInputViewDelegate
  void OnPhoneNumberChanged(const std::string& phone) override;
  void OnAreaCodeChanged(const std::string& area) override;

  // ISmsCodeInputViewDelegate
  void OnSmsCodeChanged(const std::string& code) override;

  void MakeFields();
  void SignIn();
  void UsePassword();

  std::string phone_;
  std::string area_;
  std::string code_;
  ViewHolder<PhoneInputView> phone_view_;
  ViewHolder<SmsCodeInputView> sms_code_view_;  // Made last: until then the page is not listening.
};
