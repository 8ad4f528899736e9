#pragma once

#include <string>

#include "contract/profile_authentication.h"
#include "ui/controller/scheme_router_manager.h"
#include "ui/profile/profile_page_view.h"

// Asks the user to confirm, by the account's phone number and a captcha, that it is them. The
// page that the model opens next in its name is shown in its window, with the captcha's proof.
class ProfileAuthenticationView
    : public ProfilePageView<contract::profile_authentication::Contract>,
      private SchemeRouterDelegate {
 public:
  explicit ProfileAuthenticationView(Variant page_params)
      : ProfilePageView("profile_auth_wnd_"), page_params_(std::move(page_params)) {}

  void Show() { ShowWindow(); }

 private:
  void SubscribeProperties(Model* model) override;
  hv::Ref<IHVFrame> BuildFrame(IHVFrame* host, const Variant& params) override;
  void OnActivate() override;
  void OnDeactivate() override;
  void OnStateEntered(State state, const Variant& data) override;
  void OnSchemeRouterEvent(const SchemeRouterEvent& event) override;

  void OnTexts(const Variant& texts);
  void SetStaticText(std::wstring_view name, std::string_view text);
  void RunCaptcha(const std::string& url);

  const Variant page_params_;
  std::string ticket_;
  std::string rand_string_;
};
