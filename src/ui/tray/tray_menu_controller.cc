#include "ui/tray/tray_menu_controller.h"

#include "contract/tray.h"
#include "ui/controller/page_route.h"

const PageRoute<TrayMenuController> kRoute(contract::page::kTrayMenu);

void TrayMenuController::Call(std::string_view action, framework::Variant params) {
  if (action == contract::command::kShow) {
    if (!view_) {
      view_ = MakeView<TrayMenuView>(GetViewModel(contract::tray_menu::kModelId));
      view_->Init({}, nullptr, std::move(params));
    }
    // A copy: the model may close the page from inside the menu.
    if (const auto view = view_.shared()) view->Popup();
  } else if (action == contract::command::kClose) {
    view_.Reset();
  }
}
