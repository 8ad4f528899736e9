#include "ui/profile/profile_nickname_controller.h"

#include "contract/pages.h"
#include "contract/profile.h"
#include "ui/controller/page_route.h"

namespace {

namespace command = contract::command;

const PageRoute<ProfileNicknameController> kRoute(contract::page::kProfileNickname);

}  // namespace

void ProfileNicknameController::Call(std::string_view action, framework::Variant params) {
  if (action == command::kShow) {
    EnsureView();
    return view_->Show(params);
  }
  if (action == command::kDoModal) {
    EnsureView();
    return view_->DoModal();
  }
  if (action == command::kClose) return view_.Reset();
  if (action == command::kHide && view_) view_->Hide();
}

framework::Variant ProfileNicknameController::Query(std::string_view key,
                                                    framework::Variant /*params*/) {
  if (key != contract::profile::kWindowHandleQuery || !view_.HasFrame()) return {};
  return view_->root_frame()->GetHwnd();
}

void ProfileNicknameController::EnsureView() {
  if (view_.HasFrame()) return;
  view_ = MakeView<ProfileNicknameView>(GetViewModel(contract::profile_nickname::kModelId));
  view_->Init({}, nullptr);
}
