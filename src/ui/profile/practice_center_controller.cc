#include "ui/profile/practice_center_controller.h"

#include "contract/pages.h"
#include "ui/controller/page_route.h"

namespace {

using namespace contract::practice_center;

const PageRoute<PracticeCenterController> kRoute(contract::page::kPracticeCenter);

}  // namespace

void PracticeCenterController::Call(std::string_view action, framework::Variant params) {
  if (!params.IsNull()) params_ = std::move(params);
  if (action == contract::command::kClose) return view_.Reset();
  if (action != contract::command::kShow) return;
  if (view_.HasFrame()) {
    view_->LoadUrl(params_.GetStr(kUrl));
  } else {
    view_ = MakeView<PracticeCenterView>(GetViewModel(kModelId));
    view_->Init({}, nullptr, params_);
  }
  view_->ShowWindow();
}

framework::Variant PracticeCenterController::Query(std::string_view key,
                                                   framework::Variant /*params*/) {
  if (key != contract::query::kWindow || !view_.HasFrame()) return {};
  return view_->window().Get();
}
