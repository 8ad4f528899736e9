#include "ui/update/update_controller.h"

#include "contract/update.h"
#include "ui/controller/page_route.h"

namespace {

namespace update = contract::update;

const PageRoute<UpdateController> kRoute(contract::page::kUpgrade);

}  // namespace

void UpdateController::Call(std::string_view action, framework::Variant params) {
  if (!view_) {
    view_ = MakeView<UpdateView>(GetViewModel(update::kModelId));
    view_->Init({}, nullptr);
  }

  if (action == update::kCheckCommand ||
      params.GetStr(update::kFrom) == update::kFromAnnouncement) {
    view_->Check();
  } else if (action == contract::command::kClose) {
    view_->ReportPageClosed();
    view_->CloseAll();
  } else if (action == update::kShowAboutUsCommand) {
    view_->ShowAboutUs();
  }
}
