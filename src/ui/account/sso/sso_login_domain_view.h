#pragma once

#include "ui/account/sso/sso_login_view.h"

// Single sign-on by the organisation's domain, of which the user types the part before the suffix.
class SSOLoginDomainView : public SSOLoginView<contract::sso_domain::Contract> {
 public:
  explicit SSOLoginDomainView(Variant params);

 private:
  void SubscribeProperties(Model* model) override;
  void OnActivate() override;
};
