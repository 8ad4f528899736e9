#include "ui/profile/profile_controller.h"

#include "contract/pages.h"
#include "ui/controller/page_route.h"

namespace {

namespace command = contract::command;

const PageRoute<ProfileController> kRoute(contract::page::kProfile);

}  // namespace

void ProfileController::Call(std::string_view action, framework::Variant params) {
  if (action == command::kShow) {
    CreateView();
    return view_->Show(params);
  }
  if (action == command::kDoModal) {
    CreateView();
    return view_->DoModal();
  }
  if (action == command::kClose) return view_.Reset();
  if (action == command::kHide && view_) view_->Hide();
}

// A view that has lost its window answers null, as one that was never made.
framework::Variant ProfileController::Query(std::string_view key, framework::Variant /*params*/) {
  if (!view_.HasFrame()) return {};
  if (key == contract::profile::kWindowHandleQuery) return view_->GetWndHandle();
  if (key == contract::query::kWindow) return view_->window().Get();
  return {};
}

void ProfileController::CreateView() {
  if (view_.HasFrame()) return;
  view_ = MakeView<ProfileView>(GetViewModel(contract::profile::kModelId));
  view_->Init({}, nullptr);
}
