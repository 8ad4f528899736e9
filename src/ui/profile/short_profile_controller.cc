#include "ui/profile/short_profile_controller.h"

#include "contract/pages.h"
#include "contract/profile.h"
#include "ui/controller/page_route.h"

namespace {

namespace command = contract::command;

const PageRoute<ShortProfileController> kRoute(contract::page::kShortProfile);

}  // namespace

void ShortProfileController::Call(std::string_view action, framework::Variant params) {
  params_ = std::move(params);
  CreateView();
  // The view may close itself from inside the call.
  const std::shared_ptr<ShortProfileView> view = view_;
  if (action == command::kShow) return view->Show();
  if (action == command::kDoModal) return view->DoModal();
  if (action == command::kClose) view->Dispose();
}

framework::Variant ShortProfileController::Query(std::string_view key,
                                                 framework::Variant /*params*/) {
  if (key != contract::profile::kWindowHandleQuery || !view_ || !view_->root_frame()) return {};
  return view_->root_frame()->GetHwnd();
}

void ShortProfileController::CreateView() {
  if (view_ && view_->root_frame()) return;
  view_ = MakeView<ShortProfileView>(GetViewModel(contract::short_profile::kModelId), params_);
  view_->Init({}, nullptr);
}
