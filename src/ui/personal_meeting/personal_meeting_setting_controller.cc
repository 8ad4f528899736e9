/*
 * Manages the settings window of the personal room through page commands. Showing builds the view
 * if it has no frame, closing drops it, and changes to the hosts or the watermark type are passed
 * on only while a view exists and only with parameters.
 */
#include "ui/personal_meeting/personal_meeting_setting_controller.h"

#include "contract/pages.h"
#include "contract/personal_meeting_setting.h"
#include "contract/schedule_invite_lattix.h"
#include "ui/controller/page_route.h"

namespace {

namespace setting = contract::personal_meeting_setting;
namespace command = contract::command;

const PageRoute<PersonalMeetingSettingController> kRoute(contract::page::kPersonalMeetingSetting);

}  // namespace

void PersonalMeetingSettingController::Call(std::string_view action, framework::Variant params) {
  if (action == command::kShow) {
    EnsureView(params);
    return view_->ShowWnd(true, params);
  }
  if (action == command::kClose || action == setting::kCloseWindow) return view_.Reset();
  if (!view_ || params.IsNull()) return;
  if (action == contract::schedule_invite_lattix::kUpdateLattixHostList) {
    return view_->OnWorkplaceHostsEdited(
        params[contract::schedule_invite_lattix::kInviteListArray]);
  }
  if (action == setting::kUpdateWatermark) {
    view_->SetWatermarkType(params.GetInt32(setting::kWatermarkType));
  }
}

framework::Variant PersonalMeetingSettingController::Query(std::string_view key,
                                                           framework::Variant /*params*/) {
  // Without a frame there is no window to name, so the answer is empty.
  if (key != contract::query::kWindow || !view_.HasFrame()) return {};
  return view_->root_frame().Get();
}

void PersonalMeetingSettingController::EnsureView(const framework::Variant& params) {
  // The test is for a frame, not just a view, so a view without one is replaced. An existing
  // window is kept, and the new parameters reach it through ShowWnd alone.
  if (view_.HasFrame()) return;
  view_ = MakeView<PersonalMeetingSettingView>(GetViewModel(setting::kModelId));
  view_->Init({}, nullptr, params);
}
