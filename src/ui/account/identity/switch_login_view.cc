#include "ui/account/identity/switch_login_view.h"

#include "ui/account/base_account_controller.h"
#include "ui/controller/page_route.h"
#include "util/log.h"

using namespace contract::select_identity;

namespace {

using SwitchLoginController = AccountPageController<SwitchLoginView, kSwitchModelId>;
const PageRoute<SwitchLoginController> kRoute(contract::page::kSwitchLogin, RouteTable::kLogin);

}  // namespace

void SwitchLoginView::OnActivate() {
  SelectLoginView::OnActivate();
  SelectDefaultItem();
}

void SwitchLoginView::SelectDefaultItem() {
  if (page_params_.IsNull()) {
    ORVANE_LOG(Error) << "param_ is nullptr";
    return;
  }
  for (int index = 0; index < std::ssize(identities()); ++index) {
    if (identities()[index].GetBool(kIsRecommended)) SelectAndReveal(index);
  }
}
