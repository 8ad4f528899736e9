#include <map>

#include "contract/account_form.h"
#include "contract/guest_check_phone.h"
#include "contract/pages.h"
#include "demo/account/form_model.h"
#include "demo/account/guest.h"
#include "demo/sign_in/verification.h"

namespace demo {
namespace {

using namespace contract::guest_check_phone;
using contract::account_form::Field;
using contract::router::NavigationFlag;

// Whoever opened the page goes on joining when Guest::check_ended says so.
class GuestCheckPhoneModel : public ModelOf<Contract, FormModel> {
 public:
  GuestCheckPhoneModel() {
    On(Action::kFieldChanged, &GuestCheckPhoneModel::NoteChange);
    On(Action::kCheck, [this](const Variant& form) {
      Submit([form] { return Refuse(form); }, [this] { Accept(); });
    });
    On(Action::kSignInInstead, [this] {
      OpenPage(contract::page::kPasswordLogin, {}, contract::navigation_bar::kGuide);
      Leave(NavigationFlag::kPopAllAndClose);
    });
    Publish(Property::kTitle, Text("IDS_DEMO_GUEST_TITLE"));
    Publish(Property::kCheckText, Text("IDS_DEMO_GUEST_BUTTON"));
    Publish(Property::kSignInText, Text("IDS_DEMO_GUEST_SIGN_IN"));
    PublishTerms<Property>();
  }

 private:
  // A guest has no account, so any number will do.
  static std::string Refuse(const Variant& form) {
    if (NormalizePhoneNumber(form.GetStr(Key::kPhone)).empty()) {
      return Text("IDS_DEMO_INVALID_PHONE");
    }
    return form[Key::kSmsCode] == Account::kSmsCode ? std::string()
                                                    : Text("IDS_DEMO_WRONG_SMS_CODE");
  }

  void OnDetach() override { guest_.check_ended.Emit(); }

  void NoteChange(const Variant& change) {
    filled_[change.GetEnum<Field>(Key::kField)] = !change[Key::kContent].empty();
    Publish(Property::kCheckEnabled, filled_[Field::kPhone] && filled_[Field::kSmsCode]);
  }

  void Accept() {
    guest_.phone_confirmed = true;
    Leave(NavigationFlag::kPop);
  }

  void Leave(NavigationFlag move) {
    MoveNavigationBar(contract::navigation_bar::kJoin, move, Module::kApp);
    guest_.check_ended.Emit();
  }

  Guest& guest_ = World::Get<Guest>();
  std::map<Field, bool> filled_;
};

const ModelRegistration<GuestCheckPhoneModel> kRegistration(kModelId, {.module = Module::kLogin});

}  // namespace
}  // namespace demo
