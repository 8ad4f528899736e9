/*
 * Drives the page for signing in with a password, on top of what SignInModel keeps of the fields.
 * Registering and a forgotten password use the kept phone number and go through the SMS check
 * first. Signing in reads the form that comes with the action, and hands Submit a check and the
 * step that follows it.
 */
#include "contract/pages.h"
#include "contract/password_login.h"
#include "demo/account/account.h"
#include "demo/application/preferences.h"
#include "demo/sign_in/sign_in_model.h"
#include "demo/sign_in/verification.h"

namespace demo {
namespace {

using namespace contract::password_login;
namespace page = contract::page;

class PasswordLoginModel : public ModelOf<Contract, SignInModel> {
 public:
  PasswordLoginModel() {
    On(Action::kFieldChanged, [this](const Variant& change) {
      // Enabled means only that the phone number and the password are not empty; whether they are
      // right is found out by RefusePassword on signing in.
      Publish(Property::kSignInEnabled, NoteChange(change, Field::kPassword));
    });
    On(Action::kSignIn, &PasswordLoginModel::SignIn);
    On(Action::kUseSmsCode, [this](const Variant& phone) {
      SwitchPage(page::kPasswordLogin, page::kSmsCodeLogin, phone);
    });
    // This and registering take the same way through the SMS page and differ only in the page that
    // comes after it.
    On(Action::kForgotPassword, [this] { VerifyPhoneFor(page::kResetPassword); });
    On(Action::kRegister, [this] { VerifyPhoneFor(page::kSetPassword); });
  }

 private:
  void OnAttach() override {
    Publish(Property::kTitle, Text("IDS_DEMO_PASSWORD_LOGIN_TITLE"));
    Publish(Property::kPasswordTitle, Text("IDS_DEMO_PASSWORD_TITLE"));
    Publish(Property::kForgotPasswordText, Text("IDS_DEMO_FORGOT_PASSWORD"));
    Publish(Property::kRememberText, Text("IDS_DEMO_REMEMBER"));
    Publish(Property::kRememberChecked, preferences_.Get(Preferences::kRememberSignIn).AsBool());
    Publish(Property::kSignInText, Text("IDS_DEMO_SIGN_IN_BUTTON"));
    Publish(Property::kUseSmsCodeText, Text("IDS_DEMO_USE_SMS_CODE"));
    Publish(Property::kRegisterText, Text("IDS_DEMO_REGISTER"));
    Publish(Property::kPasswordPlaceholder, PasswordHint());
  }

  // Tells the documented password for as long as it holds.
  std::string PasswordHint() const {
    return account_.has_initial_password() ? Text("IDS_DEMO_EXAMPLE", {Account::kInitialPassword})
                                           : Text("IDS_DEMO_PASSWORD_HINT");
  }

  void SignIn(const Variant& form) {
    // The check owns a copy of the form and the second step has the flag by value, so neither
    // depends on the `form` reference once this method has returned.
    Submit([form] { return RefusePassword(form); },
           [this, remember = form.GetBool(kRemember)] {
             // Stored ahead of SignIn, so whatever reacts to the sign-in already finds the new
             // choice.
             preferences_.Set(Preferences::kRememberSignIn, remember);
             account_.SignIn(account_.identity());
           });
  }

  Account& account_ = World::Get<Account>();
  Preferences& preferences_ = World::Get<Preferences>();
};

const ModelRegistration<PasswordLoginModel> kRegistration(kModelId, {.module = Module::kLogin});

}  // namespace
}  // namespace demo
