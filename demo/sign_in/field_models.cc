// The models of the three fields that the account pages share.

#include "contract/password_input.h"
#include "contract/phone_input.h"
#include "contract/sms_code_input.h"
#include "demo/account/account.h"
#include "demo/sign_in/code_sender_model.h"

namespace demo {
namespace {

// Handles no action and keeps no state; what the field gets from here is published on attach.
class PhoneInputModel : public ModelOf<contract::phone_input::Contract> {
 private:
  void OnAttach() override {
    Publish(Property::kTitle, Text("IDS_DEMO_PHONE_TITLE"));
    Publish(Property::kPlaceholder, Text("IDS_DEMO_EXAMPLE", {Account::kPhoneNumber}));
    Publish(Property::kDefaultArea, Account::kCountryCode);
  }
};

class PasswordInputModel : public ModelOf<contract::password_input::Contract> {
 public:
  PasswordInputModel() {
    // An emptied field hides the clear button again. The password is not judged here, only whether
    // there is one.
    On(Action::kChanged, [this](const Variant& password) {
      Publish(Property::kClearButtonShown, !password.AsStr().empty());
    });
  }

 private:
  void OnAttach() override {
    Publish(Property::kTitle, Text("IDS_DEMO_NEW_PASSWORD_TITLE"));
    Publish(Property::kPlaceholder, Text("IDS_DEMO_NEW_PASSWORD_HINT"));
    Publish(Property::kDescription, Text("IDS_DEMO_PASSWORD_RULES"));
  }
};

// CodeSenderModel as the base brings the checks, the captcha and the wait. This class adds the
// actions that start them and the way the count-down looks on the field.
class SmsCodeInputModel : public ModelOf<contract::sms_code_input::Contract, CodeSenderModel> {
 public:
  SmsCodeInputModel() {
    // The state is passed along because each derived model has its own contract; RequestCode
    // enters it when the request has no captcha proof that can be redeemed.
    On(Action::kRequestSms,
       [this](const Variant& request) { RequestCode(request, State::kCaptchaNeeded); });
    // A call neither starts nor needs the count-down: the toast tells the code straight away.
    On(Action::kRequestVoice, [this] { Toast(Text("IDS_DEMO_CODE_CALL", {Account::kSmsCode})); });
  }

 private:
  void OnAttach() override {
    Publish(Property::kTitle, Text("IDS_DEMO_CODE_TITLE"));
    Publish(Property::kPlaceholder, Text("IDS_DEMO_CODE_HINT"));
    // The text before any code has been sent. From the first count-down on, ShowCountdown replaces
    // it, and after the wait it reads as a resend.
    Publish(Property::kRequestText, Text("IDS_DEMO_GET_CODE"));
    Publish(Property::kVoiceText, Text("IDS_DEMO_GET_VOICE_CODE"));
  }

  // Gets 60 as a code is sent and then each second's value down to 0, the only value that enables
  // the request button.
  void ShowCountdown(int seconds_left) override {
    Publish(Property::kRequestText, DescribeResend(seconds_left));
    Publish(Property::kRequestEnabled, seconds_left == 0);
    // The voice call is offered from the first count-down on, and nothing in this model takes the
    // offer back.
    Publish(Property::kVoiceShown, true);
  }
};

const ModelRegistration<PhoneInputModel> kPhone(contract::phone_input::kModelId);
const ModelRegistration<PasswordInputModel> kPassword(contract::password_input::kModelId);
const ModelRegistration<SmsCodeInputModel> kSmsCode(contract::sms_code_input::kModelId);

}  // namespace
}  // namespace demo
