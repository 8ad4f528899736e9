#pragma once

#include "framework/controller.h"
#include "ui/tray/tray_menu_view.h"

// Each "show" opens the menu again with the latest rows, where the page was first shown.
class TrayMenuController : public framework::Controller {
 public:
  void Call(std::string_view action, framework::Variant params) override;

 private:
  ViewHolder<TrayMenuView> view_;
};
