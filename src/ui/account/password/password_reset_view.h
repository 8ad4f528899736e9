#pragma once

#include <string>

#include "contract/password_reset.h"
#include "ui/account/input/password_input_view.h"
#include "ui/controller/scheme_router_manager.h"

// The page on which a new password is chosen (contract/password_reset.h).
class PasswordResetView : public FormViewOf<contract::password_reset::Contract>,
                          public IPasswordInputViewDelegate,
                          public SchemeRouterNavigationDelegate {
 public:
  explicit PasswordResetView(Variant params) : request_(std::move(params)) {}
  ~PasswordResetView() override;

 private:
  // AppView
  void SubscribeProperties(Model* model) override;
  hv::Ref<IHVFrame> BuildFrame(IHVFrame* host, const Variant& params) override;
  void OnActivate() override;
  void OnDeactivate() override;
  bool OnViewEvent(AppBaseView* sender, ViewEvent event, const Variant& argument,
                   Variant* reply) override;

  // IPasswordInputViewDelegate
  void OnPasswordChanged(const std::string& password) override;

  // SchemeRouterNavigationDelegate
  void OnSchemeRouterNavigationEvent(const SchemeRouterNavigationEvent& event) override;

  void SetTexts(const Variant& texts);
  void Confirm();

  const Variant request_;
  std::string password_;
  ViewHolder<PasswordInputView> password_view_;
};
