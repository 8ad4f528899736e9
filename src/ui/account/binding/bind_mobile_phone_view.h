#pragma once

#include <string>

#include "contract/bind_phone.h"
#include "ui/account/input/phone_input_view.h"
#include "ui/account/input/sms_code_input_view.h"
#include "ui/account/terms_form_view.h"

// The page that binds a phone number, proved by an SMS code, to the account.
class BindMobilePhoneView : public FormViewOf<contract::bind_phone::Contract, TermsFormView>,
                            public IPhoneInputViewDelegate,
                            public ISmsCodeInputViewDelegate {
 public:
  explicit BindMobilePhoneView(Variant params) : page_params_(std::move(params)) {}

 private:
  // AppView
  void SubscribeProperties(Model* model) override;
  hv::Ref<IHVFrame> BuildFrame(IHVFrame* host, const Variant& params) override;
  void OnActivate() override;
  // The first field takes the keyboard as the page comes.
  bool OnViewEvent(AppBaseView* sender, ViewEvent event, const Variant& argument,
                   Variant* reply) override;

  // The fields' delegates
  void OnPhoneNumberChanged(const std::string& phone) override;
  void OnAreaCodeChanged(const std::string& area) override;
  void OnSmsCodeChanged(const std::string& code) override;

  void CreateChildViews();
  void RequestBinding();

  const Variant page_params_;
  std::string phone_;
  std::string area_;
  std::string code_;
  ViewHolder<PhoneInputView> phone_view_;
  ViewHolder<SmsCodeInputView> sms_code_view_;
};
