/*
 * Sets a new password for a user whose phone number was proved by an SMS code. Reset checks the
 * code, then the strength of the password, and then asks the account to take it. Each refusal is a
 * toast that ends the method, so the page stays open for another try; only success moves the
 * navigation bar.
 */
#include "contract/account_form.h"
#include "contract/pages.h"
#include "contract/password_reset.h"
#include "demo/account/account.h"
#include "demo/application/client.h"
#include "demo/core/model.h"
#include "demo/sign_in/verification.h"

namespace demo {
namespace {

using namespace contract::password_reset;
namespace form = contract::account_form;
using contract::router::NavigationFlag;

class PasswordResetModel : public ModelOf<Contract> {
 public:
  PasswordResetModel() {
    On(Action::kChanged, [this](const Variant& change) {
      // The same rule that Reset applies, so the button is not enabled for a password that would
      // fail there.
      Publish(Property::kConfirmEnabled, IsStrongPassword(change.GetStr(form::kContent)));
    });
    On(Action::kConfirm, &PasswordResetModel::Reset);
  }

 private:
  void OnAttach() override {
    Publish(Property::kTexts, Variant::Object({{kTitle, Text("IDS_DEMO_RESET_TITLE")},
                                               {kConfirmText, Text("IDS_DEMO_RESET_BUTTON")}}));
  }

  // The page's params carry the SMS code that proved the phone number.
  void Reset(const Variant& request) {
    // Checks the phone number, the network and the code anew, although the SMS page has done so
    // before: the network may have gone since.
    if (const std::string refusal = RefuseSmsCode(request); !refusal.empty()) return Toast(refusal);
    const std::string password = request.GetStr(form::kPassword);
    if (!IsStrongPassword(password)) return Toast(Text("IDS_DEMO_PASSWORD_RULES"));
    if (!World::Get<Account>().SetPassword(password)) return Toast(Text("IDS_DEMO_RESET_FAILED"));

    // The profile's bar has a window of its own, which is there for nothing else.
    const std::string bar = request.GetStr(contract::param::kNavigationBar);
    const bool closes_host = bar == contract::navigation_bar::kModifyPassword;
    // In the profile's bar all pages go and the window closes with them; in another bar, such as
    // the guide's, only a pop is asked for.
    MoveNavigationBar(bar, closes_host ? NavigationFlag::kPopAllAndClose : NavigationFlag::kPop);
    // Goes through the client rather than this model's own Toast, because the page has just been
    // taken off its bar.
    World::Get<Client>().Toast(Text("IDS_DEMO_RESET_DONE"));
  }
};

const ModelRegistration<PasswordResetModel> kRegistration(kModelId);

}  // namespace
}  // namespace demo
