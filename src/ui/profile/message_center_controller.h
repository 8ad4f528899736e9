#pragma once

#include "framework/controller.h"
#include "ui/profile/app_message_center_view.h"

// contract::page::kMessageCenter: "show", which reloads an open window, and "close".
class ProfileMessageCenterController : public framework::Controller {
 public:
  void Call(std::string_view action, framework::Variant params) override;

 private:
  ViewHolder<AppMessageCenterView> view_;
  framework::Variant params_;
};
