#include "ui/account/base_account_controller.h"

#include "contract/pages.h"
#include "ui/controller/navigation/navigation_bar_view_controller.h"

void BaseAccountController::Call(std::string_view action, framework::Variant params) {
  auto& bars = NavigationBarViewController::GetInstance();
  const std::string bar = params.GetStr(contract::param::kNavigationBar);
  if (action == contract::command::kShow) {
    const std::shared_ptr<AppView> view = view_ = CreateView(std::move(params));
    if (bars.PushView(bar, view)) view->SetViewShown(true);
  } else if (action == contract::command::kClose) {
    bars.PopView(bar);
    if (view_) view_->SetViewShown(false);
  }
}
