/*
 * Signs in through a company server that the user names by an internal or an external address.
 * NoteChange keeps the latest content of the fields and decides whether the button is enabled. On
 * submitting, Refuse compares those fields with the one server known here, and an empty answer
 * from it stands for consent.
 */
#include <map>

#include "contract/account_form.h"
#include "contract/pages.h"
#include "contract/server_config.h"
#include "demo/account/account.h"
#include "demo/account/company.h"
#include "demo/account/form_model.h"

namespace demo {
namespace {

using namespace contract::server_config;
namespace form = contract::account_form;
using contract::navigation_bar::kPrivateMain;

// Serves both as the placeholder and as the port that is accepted, so what the user sees and what
// works stay the same.
constexpr char kServerPort[] = "443";

// One of the two servers is enough.
class ServerConfigModel : public ModelOf<Contract, FormModel> {
 public:
  ServerConfigModel() {
    On(Action::kFieldChanged, &ServerConfigModel::NoteChange);
    On(Action::kUseDomain, [this] {
      // This page gives way to the domain page in the same navigation bar.
      ClosePage(contract::page::kServerConfig, kPrivateMain);
      OpenPage(contract::page::kServerConfigDomain, {}, kPrivateMain);
    });
    On(Action::kSignIn, [this] {
      Submit([this] { return Refuse(); },
             [] { World::Get<Account>().SignIn(Account::Identity::kCompany); });
    });
    Publish(Property::kTexts,
            Variant::Object({{kTitle, Text("IDS_DEMO_SERVER_TITLE")},
                             {kUseDomainText, Text("IDS_DEMO_SERVER_USE_DOMAIN")},
                             {kInternalLabel, Text("IDS_DEMO_SERVER_INTERNAL")},
                             {kInternalPlaceholder, Text("IDS_DEMO_EXAMPLE", {kCompanyServer})},
                             {kExternalLabel, Text("IDS_DEMO_SERVER_EXTERNAL")},
                             {kExternalPlaceholder, Text("IDS_DEMO_SERVER_HINT")},
                             {kPortLabel, Text("IDS_DEMO_SERVER_PORT")},
                             {kPortPlaceholder, kServerPort}}));
    Publish(Property::kSignInText, Text("IDS_DEMO_SIGN_IN_BUTTON"));
  }

 private:
  void NoteChange(const Variant& change) {
    // Ports pass through NormalizeAddress as well, so the later comparisons can be exact.
    fields_[change.GetEnum<Field>(form::kField)] = NormalizeAddress(change.GetStr(form::kContent));
    // Reading an untouched field through [] adds it as empty, which is what it should count as. A
    // port alone leaves the button disabled.
    Publish(Property::kSignInEnabled,
            !fields_[Field::kInternalAddress].empty() || !fields_[Field::kExternalAddress].empty());
  }

  // An empty port is the one that its placeholder shows.
  bool Answers(Field address, Field port) {
    // The company's address with no port or with "443" answers; with "8443" it does not.
    return fields_[address] == kCompanyServer &&
           (fields_[port].empty() || fields_[port] == kServerPort);
  }

  std::string Refuse() {
    // Each address is tested with its own port, and one matching pair is enough: a right internal
    // pair passes even when the external address is wrong.
    const bool found = Answers(Field::kInternalAddress, Field::kInternalPort) ||
                       Answers(Field::kExternalAddress, Field::kExternalPort);
    return found ? std::string() : Text("IDS_DEMO_SERVER_UNREACHABLE");
  }

  std::map<Field, std::string> fields_;
};

const ModelRegistration<ServerConfigModel> kRegistration(kModelId);

}  // namespace
}  // namespace demo
