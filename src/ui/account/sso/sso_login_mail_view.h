#pragma once

#include "ui/account/sso/sso_login_view.h"

// Single sign-on by an e-mail address. Its button shows a spinner while the model looks that up.
class SSOLoginMailView : public SSOLoginView<contract::sso_mail::Contract> {
 public:
  explicit SSOLoginMailView(Variant params);

 private:
  void SubscribeProperties(Model* model) override;
  void UseOtherPage() override;

  void OnLoadingChanged(const Variant& loading);
  void OnLoginBtnEnabledChanged(const Variant& enabled);
  void OnLoginBtnTextChanged(const Variant& text);

  hv::Ref<IHVFrame> spinner() const { return Find(L"WaitingFrame"); }
};
