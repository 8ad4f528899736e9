/*
 * Runs the guide page, from its buttons to a finished sign-in. A scan's grant goes through
 * SignInByScan, which has its code redeemed, while single sign-on goes to SignIn directly. SignIn
 * makes the checks that both share, enters the signing-in state and starts a timer, at whose end
 * the account signs in.
 */
#include "contract/guide.h"
#include "contract/pages.h"
#include "demo/account/account.h"
#include "demo/account/company.h"
#include "demo/core/model.h"
#include "demo/meeting/meeting.h"
#include "demo/meeting/network.h"
#include "demo/web/web_site.h"

namespace demo {
namespace {

using namespace contract::guide;
namespace page = contract::page;
using Identity = Account::Identity;

// Long enough to be cancelled.
constexpr int kSignInMs = 1200;

class GuideModel : public ModelOf<Contract> {
 public:
  GuideModel() {
    On(Action::kJoin, [this] { OpenPage(page::kJoin); });
    On(Action::kSignInOrRegister, [this] { Push(page::kPasswordLogin); });
    On(Action::kSignInWithSso, [this] { Push(page::kSsoInputDomain); });
    On(Action::kSignInWithRuvion, [this] { AskForScan(AppType::kRuvion); });
    On(Action::kSignInWithLattix, [this] { AskForScan(AppType::kLattix); });
    On(Action::kOpenSettings, [this] { OpenPage(page::kSetting); });

    On(Action::kRuvionAuthorized,
       [this](const Variant& grant) { SignInByScan(grant, Identity::kPersonal); });
    On(Action::kLattixAuthorized,
       [this](const Variant& grant) { SignInByScan(grant, Identity::kCompany); });
    On(Action::kSsoAuthorized, [this](const Variant& grant) { SignIn(grant, Identity::kCompany); });
    On(Action::kLattixFailed, [this](const Variant& failure) {
      // A user who cancelled knows it already, so only other failures are told.
      if (failure != Failure::kCancelled) Toast(Text("IDS_DEMO_GUIDE_REFUSED"));
    });
    On(Action::kCancelSignIn, [this] {
      // Without this the pending timer would still sign the user in after the page has gone back
      // to idle.
      sign_in_.Stop();
      EnterState(State::kIdle);
    });

    Publish(Property::kSsoShown, true);
    // The handler may keep this reference because the world's objects outlive its models.
    Observable<bool>& is_private = World::Get<Deployment>().is_private;
    Follow(is_private.changed,
           [this, &is_private] { Publish(Property::kPrivateDeployment, *is_private); });
  }

 private:
  // Names the guide's navigation bar, which the join and settings pages are opened without.
  void Push(std::string_view scheme) { OpenPage(scheme, {}, contract::navigation_bar::kGuide); }

  void AskForScan(AppType app) {
    const char* name = app == AppType::kRuvion ? "IDS_GUIDE_RUVION" : "IDS_GUIDE_LATTIX";
    // The cast carries the number over from one enum to the other, so both must give an app the
    // same value.
    const auto url = WebSite::AuthorizationUrl(static_cast<contract::qr_code::AppType>(app));
    // The app's name is a text itself, looked up first and then put into the title's "{0}".
    SendCommand(Property::kOpenQrCode,
                Variant::Object({{kUrl, url},
                                 {kAppType, app},
                                 {kScanTitle, Text("IDS_DEMO_GUIDE_SCAN_TITLE", {Text(name)})}}));
  }

  void SignInByScan(const Variant& grant, Identity identity) {
    const std::string code = grant.GetStr(kAuthCode);
    // The new user's code passes without being redeemed, since SignIn answers it with the phone
    // binding page and not with a sign-in.
    if (code == kNewRuvionAuthCode || World::Get<WebSite>().RedeemAuthCode(code)) {
      return SignIn(grant, identity);
    }
    Toast(Text("IDS_DEMO_GUIDE_REFUSED"));
  }

  // Single sign-on has no issuer to ask here, so any code of it is taken for the one account's.
  void SignIn(const Variant& grant, Identity identity) {
    if (grant[kAuthCode].empty()) return Toast(Text("IDS_DEMO_GUIDE_REFUSED"));
    // Comes before the new user's case, so that without a network the binding page does not open
    // either.
    if (!*World::Get<Network>().up) return Toast(DescribeRefusal(JoinResult::kNoNetwork));
    if (grant[kAuthCode] == kNewRuvionAuthCode) {
      return OpenPage(page::kBindPhone, Variant::Object({{kAppType, AppType::kRuvion}}),
                      contract::navigation_bar::kGuide);
    }
    EnterState(State::kSigningIn);
    // The identity is captured by value, as the callback runs 1200 ms after this call has
    // returned.
    sign_in_.StartOnce(kSignInMs, Guard([identity] { World::Get<Account>().SignIn(identity); }));
  }

  basalt::Timer sign_in_;
};

// Places the model in the login module, whose runtime World::Start announces separately from the
// app's.
const ModelRegistration<GuideModel> kRegistration(kModelId, {.module = Module::kLogin});

}  // namespace
}  // namespace demo
