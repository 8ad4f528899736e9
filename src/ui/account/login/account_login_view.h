#pragma once

#include <string>

#include "contract/password_login.h"
#include "ui/account/input/phone_input_view.h"

// The page that signs in with a phone number and a password (contract/password_login.h).
class AccountLoginView : public FormViewOf<contract::password_login::Contract>,
                         public IPhoneInputViewDelegate {
 public:
  explicit AccountLoginView(const Variant& params);

 private:
  // AppView
  void SubscribeProperties(Model* model) override;
  hv::Ref<IHVFrame> BuildFrame(IHVFrame* host, const Variant& params) override;
  void OnActivate() override;
  void OnDeactivate() override;
  bool OnViewEvent(AppBaseView* sender, ViewEvent event, const Variant& argument,
                   Variant* reply) override;

  // IPhoneInputViewDelegate
  void OnPhoneNumberChanged(const std::string& phone) override;
  void OnAreaCodeChanged(const std::string& area) override;

  void CreatePhoneInputView();
  void SetForgotPasswordText(const Variant& text);
  void OnPasswordChanged();
  void OnPasswordFocusChanged(hv::Message& message);
  void UpdateClearPasswordButton(bool focus_lost);
  void ClearPassword();
  void SignIn();
  Variant DescribePhone() const;

  std::string phone_;
  std::string area_;
  hv::Ref<IHVEdit> password_edit_;
  hv::Ref<IHVCheckButton> remember_check_;
  ViewHolder<PhoneInputView> phone_view_;
};
