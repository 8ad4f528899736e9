#pragma once

#include <string_view>

#include "framework/controller.h"
#include "ui/main/home/quick_meeting_setting_view.h"

// The page of contract/quick_meeting_setting.h. "show" takes the screen point
// contract::menu_page::kX, kY.
class QuickMeetingSettingController : public framework::Controller {
 public:
  void Call(std::string_view action, framework::Variant params) override;
  framework::Variant Query(std::string_view key, framework::Variant params) override;

 private:
  void EnsureView();

  ViewHolder<QuickMeetingSettingView> view_;
};
