#pragma once

#include <string>

#include "contract/guest_check_phone.h"
#include "ui/account/input/phone_input_view.h"
#include "ui/account/input/sms_code_input_view.h"
#include "ui/account/terms_form_view.h"
#include "ui/controller/scheme_router_manager.h"

// The page on which a guest confirms a phone number with an SMS code before joining a meeting.
class GuestCheckPhoneView : public FormViewOf<contract::guest_check_phone::Contract, TermsFormView>,
                            public IPhoneInputViewDelegate,
                            public ISmsCodeInputViewDelegate,
                            public SchemeRouterNavigationDelegate {
 public:
  // Whether the page makes a window of its own, rather than lying in a navigation bar.
  static bool IsFromMeeting(const Variant& params);

  explicit GuestCheckPhoneView(Variant params);

  // For the window of its own. Empties both fields either way.
  void Show(bool show);

 private:
  // AppView
  void SubscribeProperties(Model* model) override;
  hv::Ref<IHVFrame> BuildFrame(IHVFrame* host, const Variant& params) override;
  void OnActivate() override;
  void OnDeactivate() override;
  bool OnViewEvent(AppBaseView* sender, ViewEvent event, const Variant& argument,
                   Variant* reply) override;

  // The fields' delegates
  void OnPhoneNumberChanged(const std::string& phone) override;
  void OnSmsCodeChanged(const std::string& code) override;
  void OnBeforeRequestSmsCode() override;

  // SchemeRouterNavigationDelegate
  void OnSchemeRouterNavigationEvent(const SchemeRouterNavigationEvent& event) override;

  void CreateChildViews();
  void SetWindowTitle(const Variant& title);
  void ClearFields();
  void ReportField(Field field, const std::string& content);
  void RequestCheck();

  const Variant page_params_;
  const bool from_in_meeting_;
  std::string phone_;
  std::string code_;
  ViewHolder<PhoneInputView> phone_view_;
  ViewHolder<SmsCodeInputView> sms_code_view_;
};
