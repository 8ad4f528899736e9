#include <map>

#include "contract/account_form.h"
#include "contract/bind_phone.h"
#include "contract/guide.h"
#include "contract/pages.h"
#include "demo/account/account.h"
#include "demo/account/form_model.h"
#include "demo/sign_in/verification.h"

namespace demo {
namespace {

using namespace contract::bind_phone;
namespace form = contract::account_form;
namespace guide = contract::guide;

// Somebody whom an organisation or Ruvion vouches for proves that the account's number is theirs.
class BindPhoneModel : public ModelOf<Contract, FormModel> {
 public:
  BindPhoneModel() {
    On(Action::kFieldChanged, &BindPhoneModel::NoteChange);
    for (const auto request : {Action::kBind, Action::kBindForGoogle, Action::kBindForLattix}) {
      On(request, [this](const Variant& form) {
        Submit([form] { return RefuseSmsCode(form); }, [this, form] { Accept(form); });
      });
    }
    Publish(Property::kTitle, Text("IDS_DEMO_BIND_PHONE_TITLE"));
    Publish(Property::kSubtitle, Text("IDS_DEMO_BIND_PHONE_SUBTITLE"));
    Publish(Property::kBindText, Text("IDS_DEMO_CONTINUE"));
    PublishTerms<Property>();
  }

 private:
  void NoteChange(const Variant& change) {
    filled_[change.GetEnum<form::Field>(form::kField)] = !change[form::kContent].empty();
    Publish(Property::kBindEnabled, filled_[form::Field::kPhone] && filled_[form::Field::kSmsCode]);
  }

  void Accept(const Variant& request) {
    if (request[guide::kAppType] == guide::AppType::kRuvion) {
      return OpenPage(contract::page::kConfirmRuvionBinding, request,
                      request.GetStr(contract::param::kNavigationBar));
    }
    World::Get<Account>().SignIn(Account::Identity::kCompany);
  }

  std::map<form::Field, bool> filled_;
};

const ModelRegistration<BindPhoneModel> kRegistration(kModelId);

}  // namespace
}  // namespace demo
