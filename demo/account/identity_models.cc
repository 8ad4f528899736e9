// The models of the identity cards: while signing in, and for switching afterwards.

#include "contract/pages.h"
#include "contract/select_identity.h"
#include "demo/account/account.h"
#include "demo/account/form_model.h"

namespace demo {
namespace {

using namespace contract::select_identity;

class SelectIdentityModel : public ModelOf<Contract, FormModel> {
 public:
  SelectIdentityModel() {
    On(Action::kConfirm, [this](const Variant& choice) {
      Submit([choice] { return Refuse(choice); }, [this, choice] { Accept(choice); });
    });
    Publish(Property::kTitle, Text("IDS_DEMO_IDENTITY_TITLE"));
    Publish(Property::kSubtitle, Text("IDS_DEMO_IDENTITY_SUBTITLE"));
    Publish(Property::kConfirmText, Text("IDS_DEMO_CONTINUE"));
  }

 protected:
  virtual void Accept(const Variant& choice) {
    World::Get<Account>().SignIn(IsPersonal(choice) ? Account::Identity::kPersonal
                                                    : Account::Identity::kCompany);
  }

 private:
  static bool IsPersonal(const Variant& choice) { return choice[kType] == Type::kPersonal; }

  static std::string Refuse(const Variant& choice) {
    const bool known = IsPersonal(choice) || choice[kCorpId] == Account::kCompanyId;
    return known ? std::string() : Text("IDS_DEMO_UNKNOWN_ORGANIZATION");
  }
};

class SwitchIdentityModel : public SelectIdentityModel {
 public:
  SwitchIdentityModel() {
    Publish(Property::kTitle, Text("IDS_DEMO_SWITCH_IDENTITY"));
    Publish(Property::kConfirmText, Text("IDS_DEMO_SWITCH_BUTTON"));
  }

 private:
  void Accept(const Variant& choice) override {
    SelectIdentityModel::Accept(choice);
    const bool as_company = World::Get<Account>().identity() == Account::Identity::kCompany;
    Toast(as_company ? Text("IDS_DEMO_SWITCHED_TO_COMPANY", {Account::kCompanyName})
                     : Text("IDS_DEMO_SWITCHED_TO_PERSONAL"));
    ClosePage(contract::page::kSwitchLogin, choice.GetStr(contract::param::kNavigationBar));
  }
};

const ModelRegistration<SelectIdentityModel> kSelect(kModelId, {.module = Module::kLogin});
const ModelRegistration<SwitchIdentityModel> kSwitch(kSwitchModelId, {.module = Module::kLogin});

}  // namespace
}  // namespace demo
