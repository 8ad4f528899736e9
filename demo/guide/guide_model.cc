#include "contract/guide.h"
#include "contract/pages.h"
#include "demo/account/account.h"
#include "demo/account/company.h"
#include "demo/core/model.h"
#include "demo/meeting/meeting.h"
#include "demo/meeting/network.h"

namespace demo {
namespace {

using namespace contract::guide;
namespace page = contract::page;
using Identity = Account::Identity;

// Long enough to be cancelled.
constexpr int kSignInMs = 1200;

class GuideModel : public Model {
 public:
  GuideModel() {
    On(Action::kJoin, [this] { OpenPage(page::kJoin); });
    On(Action::kSignInOrRegister, [this] { Push(page::kPasswordLogin); });
    On(Action::kSignInWithSso, [this] { Push(page::kSsoInputDomain); });
    On(Action::kSignInWithRuvion, [this] { AskForScan(AppType::kRuvion); });
    On(Action::kSignInWithLattix, [this] { AskForScan(AppType::kLattix); });
    On(Action::kOpenSettings, [this] { ToastMissingScreen(); });

    On(Action::kRuvionAuthorized,
       [this](const Variant& grant) { SignIn(grant, Identity::kPersonal); });
    On(Action::kLattixAuthorized,
       [this](const Variant& grant) { SignIn(grant, Identity::kCompany); });
    On(Action::kSsoAuthorized, [this](const Variant& grant) { SignIn(grant, Identity::kCompany); });
    On(Action::kLattixFailed, [this](const Variant& failure) {
      if (failure != Failure::kCancelled) Toast(Text("IDS_DEMO_GUIDE_REFUSED"));
    });
    On(Action::kCancelSignIn, [this] {
      sign_in_.Stop();
      EnterState(State::kIdle);
    });

    Publish(Property::kSsoShown, true);
    Observable<bool>& is_private = World::Get<Deployment>().is_private;
    Follow(is_private.changed,
           [this, &is_private] { Publish(Property::kPrivateDeployment, *is_private); });
  }

 private:
  void Push(std::string_view scheme) { OpenPage(scheme, {}, contract::navigation_bar::kGuide); }

  void AskForScan(AppType app) {
    const char* name = app == AppType::kRuvion ? "IDS_GUIDE_RUVION" : "IDS_GUIDE_LATTIX";
    // WIRE: the scan page's URL
    SendCommand(Property::kOpenQrCode,
                Variant::Object({{kUrl, ""},
                                 {kAppType, app},
                                 {kScanTitle, Text("IDS_DEMO_GUIDE_SCAN_TITLE", {Text(name)})}}));
  }

  // The demo has no issuer to ask, and takes any code for the one account's.
  void SignIn(const Variant& grant, Identity identity) {
    if (grant[kAuthCode].empty()) return Toast(Text("IDS_DEMO_GUIDE_REFUSED"));
    if (!*World::Get<Network>().up) return Toast(DescribeRefusal(JoinResult::kNoNetwork));
    if (grant[kAuthCode] == kNewRuvionAuthCode) {
      return OpenPage(page::kBindPhone, Variant::Object({{kAppType, AppType::kRuvion}}),
                      contract::navigation_bar::kGuide);
    }
    EnterState(State::kSigningIn);
    sign_in_.StartOnce(kSignInMs, Guard([identity] { World::Get<Account>().SignIn(identity); }));
  }

  basalt::Timer sign_in_;
};

const ModelRegistration<GuideModel> kRegistration(kModelId, {.module = Module::kLogin});

}  // namespace
}  // namespace demo
