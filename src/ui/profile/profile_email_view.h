#pragma once

#include "contract/profile_email.h"
#include "ui/profile/profile_page_view.h"

// A window in which the user binds an e-mail address to the account: the address, a code sent to
// it, and saving. The model checks both, counts down until a code may be asked for again, asks
// for a captcha and closes the page.
class ProfileEmailView : public ProfilePageView<contract::profile_email::Contract> {
 public:
  // What the model hears of in its kShown.
  explicit ProfileEmailView(Variant show_params)
      : ProfilePageView("email_bind_wnd_"), show_params_(std::move(show_params)) {}

  void Show();

 private:
  void SubscribeProperties(Model* model) override;
  hv::Ref<IHVFrame> BuildFrame(IHVFrame* host, const Variant& params) override;
  void OnActivate() override;
  void OnStateEntered(State state, const Variant& data) override;

  void OnTexts(const Variant& texts);
  void OnCountdownText(const Variant& text);
  void OnCountdownState(const Variant& state);
  void OnEmailChanged();
  void OnInputChanged();
  void RequestCode(const std::string& ticket = {}, const std::string& rand_string = {});
  void Save();
  void RunCaptcha(const Variant& data);

  std::string email() const;
  std::string code() const;

  const Variant show_params_;
  hv::Ref<IHVEdit> email_edit_;
  hv::Ref<IHVEdit> code_edit_;
  hv::Ref<IHVButton> code_button_;
  Variant request_ = Variant::Object();
  bool email_valid_ = false;
  bool counting_down_ = false;
};
