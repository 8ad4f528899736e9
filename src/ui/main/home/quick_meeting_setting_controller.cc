/*
 * Creates the settings view on the first show command, shows the same one again on later commands
 * and drops it on close. Queries give a window only while the view exists, and an empty value
 * otherwise.
 */
#include "ui/main/home/quick_meeting_setting_controller.h"

#include "contract/pages.h"
#include "ui/controller/page_route.h"

using namespace contract::quick_meeting_setting;
using framework::Variant;

namespace {

const PageRoute<QuickMeetingSettingController> kRoute(contract::page::kQuickMeetingSetting);

}  // namespace

void QuickMeetingSettingController::Call(std::string_view action, Variant params) {
  if (action == contract::command::kShow) {
    EnsureView();
    if (view_) view_->Show(params);
  } else if (action == contract::command::kClose || action == kCloseWindowCommand) {
    // The next show then finds no frame and builds a new view.
    view_.Reset();
  }
}

Variant QuickMeetingSettingController::Query(std::string_view key, Variant /*params*/) {
  if (!view_) return {};
  if (key == contract::query::kWindow) return view_->window().Get();
  if (key == kSubWindowQuery) return view_->GetMenuWindow();
  return {};
}

void QuickMeetingSettingController::EnsureView() {
  if (view_.HasFrame()) return;
  view_ = MakeView<QuickMeetingSettingView>(GetViewModel(kModelId));
  view_->Init({}, nullptr);
}
