#include "ui/profile/message_center_controller.h"

#include "contract/pages.h"
#include "ui/controller/page_route.h"

namespace {

const PageRoute<ProfileMessageCenterController> kRoute(contract::page::kMessageCenter);

}  // namespace

void ProfileMessageCenterController::Call(std::string_view action, framework::Variant params) {
  if (!params.IsNull()) params_ = std::move(params);
  if (action == contract::command::kClose) return view_.Reset();
  if (action != contract::command::kShow) return;
  if (view_.HasFrame()) {
    view_->LoadUrl(params_.GetStr(contract::message_center::kUrl));
  } else {
    view_ = MakeView<AppMessageCenterView>(GetViewModel(contract::browser::kWindowModelId),
                                           /*is_main=*/true);
    view_->Init({}, nullptr, params_);
  }
  view_->ShowWindow();
}
