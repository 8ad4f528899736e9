#pragma once

#include "framework/controller.h"
#include "ui/tips/desktop/desktop_tips_view.h"

class DesktopTipsController : public framework::Controller {
 public:
  void Call(std::string_view action, framework::Variant params) override;
  framework::Variant Query(std::string_view key, framework::Variant params) override;

 private:
  void EnsureView();

  ViewHolder<DesktopTipsView> view_;
};
