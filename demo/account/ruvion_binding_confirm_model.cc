#include "contract/ruvion_binding_confirm.h"
#include "demo/account/account.h"
#include "demo/account/form_model.h"
#include "demo/account/ruvion_link.h"
#include "demo/sign_in/verification.h"

namespace demo {
namespace {

using namespace contract::ruvion_binding_confirm;

// Its page follows the phone binding page, whose form it gets as its params.
class RuvionBindingConfirmModel : public ModelOf<Contract, FormModel> {
 public:
  RuvionBindingConfirmModel() {
    On(Action::kActivated, [this](const Variant& form) {
      Publish(Property::kPhoneNumberTips,
              Text("IDS_DEMO_RUVION_CONFIRM_PHONE", {DescribePhoneNumber(form)}));
    });
    On(Action::kConfirm,
       [this](const Variant& form) { Submit([form] { return RefuseSmsCode(form); }, Bind); });
    Publish(Property::kTitle, Text("IDS_DEMO_RUVION_CONFIRM_TITLE"));
    Publish(Property::kTips, Text("IDS_DEMO_RUVION_CONFIRM_TIPS"));
    Publish(Property::kConfirmText, Text("IDS_DEMO_RUVION_CONFIRM_BUTTON"));
  }

 private:
  static void Bind() {
    World::Get<RuvionLink>().bound.Set(true);
    World::Get<Account>().SignIn(Account::Identity::kPersonal);
  }
};

const ModelRegistration<RuvionBindingConfirmModel> kRegistration(kModelId);

}  // namespace
}  // namespace demo
