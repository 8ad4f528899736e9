#include "contract/account_form.h"
#include "contract/pages.h"
#include "contract/profile_authentication.h"
#include "demo/account/account.h"
#include "demo/core/model.h"
#include "demo/web/web_site.h"

namespace demo {
namespace {

using namespace contract::profile_authentication;
namespace form = contract::account_form;

// Before the password is changed: the code goes to the account's phone, once a captcha is passed.
class AuthenticationModel : public ModelOf<Contract> {
 public:
  AuthenticationModel() {
    On(Action::kShown, [this] {
      Publish(Property::kTexts, Variant::Object({{kPhone, Account::MaskedPhoneNumber()},
                                                 {kTitle, Text("IDS_DEMO_AUTH_TITLE")},
                                                 {kText, Text("IDS_DEMO_AUTH_TEXT")},
                                                 {kButtonTitle, Text("IDS_DEMO_AUTH_BUTTON")},
                                                 {kWindowTitle, Text("IDS_DEMO_AUTH_WINDOW")}}));
    });
    On(Action::kConfirm, &AuthenticationModel::Confirm);
  }

 private:
  // The captcha's proof goes with the next page, which asks for the code with it.
  void Confirm(const Variant& request) {
    if (request.GetStr(kTicket).empty()) {
      return After(0, [this] {
        EnterState(State::kCaptcha, Variant::Object({{kCaptchaUrl, WebSite::kCaptchaUrl}}));
      });
    }
    OpenPage(contract::page::kCheckSmsCode,
             Variant::Object(
                 {{form::kPhone, Account::kPhoneNumber}, {form::kArea, Account::kCountryCode}}),
             contract::navigation_bar::kModifyPassword);
  }
};

const ModelRegistration<AuthenticationModel> kRegistration(kModelId);

}  // namespace
}  // namespace demo
