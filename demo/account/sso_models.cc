// The models of the two single sign-on pages.

#include "contract/guide.h"
#include "contract/pages.h"
#include "contract/scheme_launch.h"
#include "contract/sso_login.h"
#include "demo/account/company.h"
#include "demo/account/form_model.h"
#include "demo/core/pages.h"

namespace demo {
namespace {

using contract::sso_login::Action;
namespace page = contract::page;

constexpr char kDomainSuffix[] = ".orvane.example";
constexpr char kHelpUrl[] = "https://meeting.orvane.example/help/sso";

// `Contract` is the page's, sso_domain's or sso_mail's, which share the actions.
template <class Contract>
class SsoModel : public ModelOf<Contract, FormModel> {
 protected:
  // The handlers below keep the two views, not copies of the text, so both arguments must outlive
  // the model; the derived classes pass page constants.
  SsoModel(std::string_view own_page, std::string_view other_page) {
    // The bar name arrives with the activation and is kept, so that a page opened from here later
    // goes into the same bar.
    this->On(Action::kActivated, [this](const Variant& params) {
      bar_ = params.GetStr(contract::param::kNavigationBar);
    });
    // The input is normalised once, here, so PublishEnabled, Refuse and Accept all judge the same
    // text. The handler runs after construction, so the virtual call reaches the derived class.
    this->On(Action::kInputChanged, [this](const Variant& text) {
      input_ = NormalizeAddress(text.AsStr());
      PublishEnabled();
    });
    // This page is closed before the other opens, and both calls name the same bar.
    this->On(Action::kUseOtherPage, [this, own_page, other_page] {
      this->ClosePage(own_page, bar_);
      this->OpenPage(other_page, {}, bar_);
    });
    this->On(Action::kSignIn,
             [this] { this->Submit([this] { return Refuse(); }, [this] { Accept(); }); });
    this->On(Action::kLearnMore, [] { OpenUrl(kHelpUrl); });
  }

  virtual void PublishEnabled() = 0;
  // An empty result means that the input is accepted; otherwise it is the text of the refusal.
  virtual std::string Refuse() const = 0;

  // A real back end opens the organisation's page in the browser, whose answer comes back as a
  // launch URL. The demo gives that answer itself.
  virtual void Accept() {
    // The answer takes the route of a launch request, with the code under the same key that
    // ParseLaunchUrl fills, and carries nothing of the input.
    this->Route({.scheme = page::kGuide,
                 .params = Variant::Object({{contract::guide::kSsoAuthCode, "sso-demo"}}),
                 .method = contract::scheme_launch::kSsoLogin});
  }

  std::string bar_;
  std::string input_;
};

class SsoDomainModel : public SsoModel<contract::sso_domain::Contract> {
 public:
  SsoDomainModel() : SsoModel(page::kSsoInputDomain, page::kSsoInputEmail) {
    Publish(Property::kTitle, Text("IDS_DEMO_SSO_TITLE"));
    Publish(Property::kLabel, Text("IDS_DEMO_SSO_DOMAIN"));
    Publish(Property::kPlaceholder, Text("IDS_DEMO_EXAMPLE", {kCompanyDomain}));
    Publish(Property::kSuffix, kDomainSuffix);
    Publish(Property::kTips, Text("IDS_DEMO_SSO_DOMAIN_TIPS"));
    Publish(Property::kSignInText, Text("IDS_DEMO_CONTINUE"));
    Publish(Property::kUseMailText, Text("IDS_DEMO_SSO_USE_MAIL"));
    Publish(Property::kLearnMoreText, Text("IDS_DEMO_SSO_LEARN_MORE"));
  }

 private:
  // Any text enables the button here; whether the domain is known is left to Refuse.
  void PublishEnabled() override { Publish(Property::kSignInEnabled, !input_.empty()); }

  std::string Refuse() const override {
    return input_ == kCompanyDomain ? std::string() : Text("IDS_DEMO_UNKNOWN_DOMAIN");
  }
};

class SsoMailModel : public SsoModel<contract::sso_mail::Contract> {
 public:
  SsoMailModel() : SsoModel(page::kSsoInputEmail, page::kSsoInputDomain) {
    Publish(Property::kTitle, Text("IDS_DEMO_SSO_TITLE"));
    Publish(Property::kLabel, Text("IDS_DEMO_SSO_MAIL"));
    Publish(Property::kPlaceholder,
            Text("IDS_DEMO_EXAMPLE", {std::string("alex") + kCompanyMailSuffix}));
    Publish(Property::kSignInText, Text("IDS_DEMO_CONTINUE"));
    Publish(Property::kUseDomainText, Text("IDS_DEMO_SSO_USE_DOMAIN"));
    Publish(Property::kLearnMoreText, Text("IDS_DEMO_SSO_LEARN_MORE"));
  }

 private:
  void PublishEnabled() override {
    const size_t at = input_.find('@');
    // Needs text on both sides of the first '@'. "a@b" gives at = 1 and 2 < 3, so it passes; "a@"
    // gives 2 < 2 and "@b" gives at = 0, so both fail. The test for npos comes before at + 1,
    // which would wrap to 0.
    const bool is_address = at != 0 && at != input_.npos && at + 1 < input_.size();
    Publish(Property::kSignInEnabled, is_address && !busy());
  }

  // The button depends on busy() as well as on the input, so it is published again here.
  // PublishEnabled asks busy() and not the argument, so busy() must already give the new value.
  void ShowBusy(bool busy) override {
    Publish(Property::kLoading, busy);
    PublishEnabled();
  }

  std::string Refuse() const override {
    return input_.ends_with(kCompanyMailSuffix) ? std::string() : Text("IDS_DEMO_UNKNOWN_MAIL");
  }

  void Accept() override {
    // Runs for input that Refuse let through. One known address goes on to bind a phone first; the
    // others get the base class's sign-in answer.
    input_ == kNewColleagueMail ? OpenPage(page::kBindPhone, {}, bar_) : SsoModel::Accept();
  }
};

const ModelRegistration<SsoDomainModel> kDomain(contract::sso_domain::kModelId,
                                                {.module = Module::kLogin});
const ModelRegistration<SsoMailModel> kMail(contract::sso_mail::kModelId,
                                            {.module = Module::kLogin});

}  // namespace
}  // namespace demo
