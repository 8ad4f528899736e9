#include "ui/profile/profile_authentication_controller.h"

#include "contract/pages.h"
#include "contract/profile.h"
#include "ui/controller/page_route.h"

namespace {

namespace command = contract::command;

const PageRoute<ProfileAuthenticationController> kRoute(contract::page::kProfileAuthentication);

}  // namespace

void ProfileAuthenticationController::Call(std::string_view action, framework::Variant params) {
  if (!params.IsNull()) params_ = std::move(params);
  if (action == command::kShow) {
    CreateView();
    return view_->Show();
  }
  if (action == command::kDoModal) {
    CreateView();
    return view_->DoModal();
  }
  if (action == command::kClose) return view_.Reset();
  if (action == command::kHide && view_) view_->Hide();
}

framework::Variant ProfileAuthenticationController::Query(std::string_view key,
                                                          framework::Variant /*params*/) {
  if (key != contract::profile::kWindowHandleQuery || !view_.HasFrame()) return {};
  return view_->root_frame()->GetHwnd();
}

void ProfileAuthenticationController::CreateView() {
  if (view_.HasFrame()) return;
  view_ = MakeView<ProfileAuthenticationView>(
      GetViewModel(contract::profile_authentication::kModelId), params_);
  view_->Init({}, nullptr);
}
