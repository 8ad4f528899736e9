#pragma once

#include "framework/controller.h"
#include "ui/setting/setting_view.h"
#include "uikit/view/view_holder.h"

// Serves page::kSetting: one window, made by the first "show" or "domodal" and reused while it
// lives; "close" destroys it.
class SettingController : public framework::Controller {
 public:
  void Call(std::string_view action, framework::Variant params) override;

 private:
  void CreateView(const framework::Variant& params);

  ViewHolder<SettingView> view_;
};
