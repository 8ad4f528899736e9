#pragma once

#include <string_view>

#include "framework/controller.h"
#include "ui/personal_meeting/personal_meeting_setting_view.h"
#include "uikit/view/view_holder.h"

// contract::page::kPersonalMeetingSetting: one window, made on the first "show" and again after it
// has been closed; a later "show" raises the open one.
class PersonalMeetingSettingController : public framework::Controller {
 public:
  void Call(std::string_view action, framework::Variant params) override;
  framework::Variant Query(std::string_view key, framework::Variant params) override;

 private:
  void EnsureView(const framework::Variant& params);

  ViewHolder<PersonalMeetingSettingView> view_;
};
