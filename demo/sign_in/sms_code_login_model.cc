/*
 * Drives the page for signing in with an SMS code, using the fields kept by SignInModel. A right
 * code does not sign in by itself: it opens the page on which the user picks an identity.
 */
#include "contract/pages.h"
#include "contract/sms_code_login.h"
#include "demo/account/identities.h"
#include "demo/sign_in/sign_in_model.h"
#include "demo/sign_in/verification.h"

namespace demo {
namespace {

using namespace contract::sms_code_login;
namespace page = contract::page;

class SmsCodeLoginModel : public ModelOf<Contract, SignInModel> {
 public:
  SmsCodeLoginModel() {
    On(Action::kFieldChanged, [this](const Variant& change) {
      // The SMS code takes the place that the password has on the other page, so the button needs
      // it and the phone number.
      Publish(Property::kSignInEnabled, NoteChange(change, Field::kSmsCode));
    });
    On(Action::kSignIn, [this](const Variant& form) {
      // The form is captured by value, since the check must not rely on a reference that ends with
      // this handler.
      Submit([form] { return RefuseSmsCode(form); }, [this] { ChooseIdentity(); });
    });
    On(Action::kUsePassword, [this](const Variant& phone) {
      SwitchPage(page::kSmsCodeLogin, page::kPasswordLogin, phone);
    });
    On(Action::kRegister, [this] { VerifyPhoneFor(page::kSetPassword); });
  }

 private:
  void OnAttach() override {
    Publish(Property::kTitle, Text("IDS_DEMO_SMS_LOGIN_TITLE"));
    Publish(Property::kSignInText, Text("IDS_DEMO_SIGN_IN_BUTTON"));
    Publish(Property::kUsePasswordText, Text("IDS_DEMO_USE_PASSWORD"));
    Publish(Property::kRegisterText, Text("IDS_DEMO_REGISTER"));
  }

  void ChooseIdentity() {
    // The identities are described when the page opens, after the code has been checked, and
    // travel as its params.
    OpenPage(page::kSelectAccount, DescribeIdentities(), contract::navigation_bar::kGuide);
  }
};

const ModelRegistration<SmsCodeLoginModel> kRegistration(kModelId, {.module = Module::kLogin});

}  // namespace
}  // namespace demo
