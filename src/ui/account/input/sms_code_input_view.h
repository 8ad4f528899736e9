#pragma once

#include <string>

#include "contract/sms_code_input.h"
#include "ui/account/form_view.h"

class ISmsCodeInputViewDelegate {
 public:
  virtual void OnSmsCodeChanged(const std::string& code) = 0;
  // The last moment for SetPhoneAndArea.
  virtual void OnBeforeRequestSmsCode() {}

 protected:
  ~ISmsCodeInputViewDelegate() = default;
};

// The field for a verification code, with the buttons that ask for one by SMS or by a call. It runs
// the captcha dialog when its model wants that.
class SmsCodeInputView : public FormViewOf<contract::sms_code_input::Contract> {
 public:
  using Business = contract::sms_code_input::Business;

  // The delegate must outlive the view. `business` says what the code is asked for.
  SmsCodeInputView(ISmsCodeInputViewDelegate* delegate, Business business)
      : delegate_(delegate), business_id_(business) {}

  void SetPhoneAndArea(std::string phone, std::string area);

  const hv::Ref<IHVEdit>& GetCodeEdit() const { return edit_; }
  void ClearSmsCode() { edit_->SetText({}); }

 private:
  void SubscribeProperties(Model* model) override;
  hv::Ref<IHVFrame> BuildFrame(IHVFrame* host, const Variant& params) override;
  void OnActivate() override;
  void OnStateEntered(State state, const Variant& data) override;

  void OnTextChanged();
  void OnFocusChanged(hv::Message& message);
  void RequestCode(contract::sms_code_input::Action action);
  Variant MakeRequest() const;

  ISmsCodeInputViewDelegate* const delegate_;
  const Business business_id_;
  std::string phone_;
  std::string area_;
  hv::Ref<IHVEdit> edit_;
  hv::Ref<IHVButton> clear_button_;
};
