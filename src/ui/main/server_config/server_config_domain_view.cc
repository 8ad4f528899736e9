/*
 * Registers the enterprise domain page under its page name and sets up the shared domain view for
 * it, which supplies all the behaviour.
 */
#include "ui/main/server_config/server_config_domain_view.h"

#include "contract/server_domain.h"
#include "ui/controller/navigation_child_view_controller.h"
#include "ui/controller/page_route.h"

using namespace contract::server_domain;

const PageRoute<NavigationChildViewController<ServerConfigDomainView, kModelId>> kRoute(
    contract::page::kServerConfigDomain);

// With `is_start_page` false, the model learns on activation that this is not the start page.
ServerConfigDomainView::ServerConfigDomainView(const Variant& /*params*/)
    : ServerDomainView(
          {.skin = L"platformxtml:AccountViewXML/SsoServerConfig.xml|SsoServerConfigWnd",
           .bar_name = contract::page::kServerConfigDomain,
           .is_start_page = false,
           .own_text = L"ManualSettingLoginTitleStatic",
           .own_text_key = kPageTitle}) {}
