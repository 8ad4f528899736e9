#include "ui/account/sso/sso_login_domain_view.h"

#include "contract/sso_login.h"
#include "ui/controller/navigation_child_view_controller.h"
#include "ui/controller/page_route.h"

using namespace contract::sso_domain;

namespace {

using SSOLoginDomainController = NavigationChildViewController<SSOLoginDomainView, kModelId>;
const PageRoute<SSOLoginDomainController> kRoute(contract::page::kSsoInputDomain,
                                                 RouteTable::kLogin);

}  // namespace

SSOLoginDomainView::SSOLoginDomainView(Variant params)
    : SSOLoginView({.skin = L"platformxtml:AccountViewXML/SSOLoginView.xml|SSOLoginDomainWnd",
                    .edit = L"DomainInputEdit",
                    .underline = L"DomainInputLine",
                    .other_page_button = L"UseMailLoginBtn"},
                   std::move(params)) {}

void SSOLoginDomainView::SubscribeProperties(Model* model) {
  BindText(model, Property::kSuffix, L"DomainSuffixStatic");
  BindText(model, Property::kTitle, L"SSOLoginTitleStatic");
  BindText(model, Property::kLabel, L"DomainTitleStatic");
  BindPlaceholder(model, Property::kPlaceholder, L"DomainInputEdit");
  BindText(model, Property::kUseMailText, L"UseMailLoginBtn");
  BindText(model, Property::kTips, L"DomainTipsStatic");
  BindText(model, Property::kSignInText, L"LoginBtn");
  BindEnabled(model, Property::kSignInEnabled, L"LoginBtn");
  BindInput(model, Property::kInput);
  BindText(model, Property::kLearnMoreText, L"KnowMoreAboutSSOLink");
}

void SSOLoginDomainView::OnActivate() {
  SSOLoginView::OnActivate();
  edit_->SetFocus();
}
