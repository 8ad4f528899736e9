/*
 * Sets the shared domain page up as a start page with its own skin, bar name and description text,
 * and lets the model's single sign-on value choose between the domain panel and the logo.
 */
#include "ui/main/server_config/private_main_view.h"

#include "contract/pages.h"
#include "contract/server_domain.h"

using namespace contract::server_domain;

PrivateMainView::PrivateMainView()
    : ServerDomainView(
          {.skin = L"platformxtml:AccountViewXML/PrivateMainView.xml|PrivateMainViewWnd",
           .bar_name = contract::navigation_bar::kPrivateMain,
           .is_start_page = true,
           .own_text = L"EnterpriseDomainLineStatic",
           .own_text_key = kDescription}) {}

void PrivateMainView::SubscribeProperties(Model* model) {
  ServerDomainView::SubscribeProperties(model);
  SubscribeValue(model, Property::kSsoLogin, [this](const Variant& sso) {
    // The two are never shown together: true hides the panel and shows the logo, false does the
    // reverse.
    Find(L"EnterpriseDomainPanel")->SetHidden(sso.AsBool());
    Find(L"LogoImage")->SetHidden(!sso.AsBool());
  });
}

void PrivateMainView::OnDeactivate() {
  SetViewShown(false);
  ServerDomainView::OnDeactivate();
}
