/*
 * Drives the page where a company's server is found by its domain. Typed text is normalized into
 * domain_, and start leads to a captcha state. Only a proof that WebSite redeems goes on to
 * Submit, which gets the domain check and the company sign-in as its two callbacks. ShowBusy ties
 * the loading sign, the button's text and its enabled state together, so both typing and
 * submitting go through it.
 */
#include "contract/account_form.h"
#include "contract/pages.h"
#include "contract/server_domain.h"
#include "demo/account/account.h"
#include "demo/account/company.h"
#include "demo/account/form_model.h"
#include "demo/web/web_site.h"

namespace demo {
namespace {

using namespace contract::server_domain;
namespace form = contract::account_form;
namespace page = contract::page;
using contract::navigation_bar::kPrivateMain;

// The company's server knows who sits at this computer, so finding it signs in.
class ServerDomainModel : public ModelOf<Contract, FormModel> {
 public:
  ServerDomainModel() {
    On(Action::kActivated,
       [this](const Variant& page) { is_start_page_ = page.GetBool(kIsStartPage); });
    On(Action::kDomainChanged, [this](const Variant& text) {
      domain_ = NormalizeAddress(text.AsStr());
      // The button depends on domain_ as well, so it is published again with the busy state
      // unchanged: typing during a submission does not enable it.
      ShowBusy(busy());
    });
    On(Action::kStart, [this] {
      EnterState(State::kCaptchaNeeded, Variant::Object({{form::kUrl, WebSite::kCaptchaUrl}}));
    });
    On(Action::kCaptchaSolved, [this](const Variant& proof) {
      WebSite& site = World::Get<WebSite>();
      if (!site.RedeemCaptcha(proof.GetStr(form::kTicket), proof.GetStr(form::kRandString))) return;
      Submit([this] { return Refuse(); },
             [] { World::Get<Account>().SignIn(Account::Identity::kCompany); });
    });
    On(Action::kSetManually, [this] {
      // The start page stays open beneath the manual page; any other page gives way to it.
      if (!is_start_page_) ClosePage(page::kServerConfigDomain, kPrivateMain);
      OpenPage(page::kServerConfig, {}, kPrivateMain);
    });
  }

 private:
  void OnAttach() override {
    Publish(Property::kTexts,
            Variant::Object({{kPageTitle, Text("IDS_DEMO_SERVER_DOMAIN_TITLE")},
                             {kLabel, Text("IDS_DEMO_SERVER_DOMAIN")},
                             {kPlaceholder, Text("IDS_DEMO_EXAMPLE", {kCompanyDomain})},
                             {kDescription, Text("IDS_DEMO_SERVER_DOMAIN_TIPS")},
                             {kSetManuallyText, Text("IDS_DEMO_SERVER_SET_MANUALLY")}}));
    ShowBusy(false);
  }

  void ShowBusy(bool busy) override {
    Publish(Property::kLoading, busy);
    Publish(Property::kStartText, Text(busy ? "IDS_DEMO_CONNECTING" : "IDS_DEMO_SERVER_START"));
    Publish(Property::kStartEnabled, !busy && !domain_.empty());
  }

  std::string Refuse() const {
    // domain_ is compared after normalization, so kCompanyDomain has to be in normalized form. An
    // empty result means no refusal.
    return domain_ == kCompanyDomain ? std::string() : Text("IDS_DEMO_UNKNOWN_DOMAIN");
  }

  bool is_start_page_ = false;
  std::string domain_;
};

const ModelRegistration<ServerDomainModel> kStartPage(kModelId, {.module = Module::kLogin});
const ModelRegistration<ServerDomainModel> kDomainPage(kModelId);

}  // namespace
}  // namespace demo
