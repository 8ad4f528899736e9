#include "ui/tray/tray_controller.h"

#include "contract/tray.h"
#include "ui/controller/page_route.h"

const PageRoute<TrayController> kRoute(contract::page::kTray);

void TrayController::Call(std::string_view action, framework::Variant /*params*/) {
  if (action == contract::command::kShow && !view_) {
    view_ = MakeView<TrayView>(GetViewModel(contract::tray::kModelId));
    view_->Init({}, nullptr);
  } else if (action == contract::command::kClose) {
    view_.Reset();
  }
}
