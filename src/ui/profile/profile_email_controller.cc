#include "ui/profile/profile_email_controller.h"

#include "contract/pages.h"
#include "contract/profile.h"
#include "ui/controller/page_route.h"

namespace {

namespace command = contract::command;

const PageRoute<ProfileEmailController> kRoute(contract::page::kProfileEmail);

}  // namespace

void ProfileEmailController::Call(std::string_view action, framework::Variant params) {
  if (!params.IsNull()) params_ = std::move(params);
  if (action == command::kShow) {
    EnsureView();
    return view_->Show();
  }
  if (action == command::kDoModal && view_) return view_->DoModal();
  if (action == command::kClose) return view_.Reset();
  if (action == command::kHide && view_) view_->Hide();
}

framework::Variant ProfileEmailController::Query(std::string_view key,
                                                 framework::Variant /*params*/) {
  if (!view_.HasFrame()) return {};
  if (key == contract::profile::kWindowHandleQuery) return view_->root_frame()->GetHwnd();
  if (key == contract::query::kWindow) return view_->window().Get();
  return {};
}

void ProfileEmailController::EnsureView() {
  if (view_.HasFrame()) return;
  view_ = MakeView<ProfileEmailView>(GetViewModel(contract::profile_email::kModelId), params_);
  view_->Init({}, nullptr);
}
