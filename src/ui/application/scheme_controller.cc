#include "ui/application/scheme_controller.h"

#include <utility>

#include "contract/scheme_launch.h"
#include "ui/application/scheme_view.h"
#include "ui/controller/page_route.h"

namespace {

namespace scheme_launch = contract::scheme_launch;

const PageRoute<SchemeController> kRoute(contract::page::kScheme);

}  // namespace

void SchemeController::Call(std::string_view action, framework::Variant params) {
  if (action == scheme_launch::kCreate) {
    CreateView();
  } else if (action == scheme_launch::kHandle) {
    CreateView();
    view_->HandleScheme(std::move(params));
  }
}

void SchemeController::CreateView() {
  if (view_) return;
  view_ = MakeView<SchemeView>(GetViewModel(scheme_launch::kModelId));
  view_->Init({}, nullptr);
}
