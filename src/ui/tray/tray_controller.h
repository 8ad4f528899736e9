#pragma once

#include "framework/controller.h"
#include "ui/tray/tray_view.h"

// Start-up shows the page once; the icon then stays until the page is closed or the client ends.
class TrayController : public framework::Controller {
 public:
  void Call(std::string_view action, framework::Variant params) override;

 private:
  ViewHolder<TrayView> view_;
};
