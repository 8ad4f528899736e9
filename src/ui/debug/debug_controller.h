#pragma once

#include "framework/controller.h"
#include "ui/debug/dev_helper_view.h"

// Opens and closes the developers' window. One that exists, even hidden, is left as it is.
class DebugController : public framework::Controller {
 public:
  void Call(std::string_view action, framework::Variant params) override;

 private:
  void ShowView();

  ViewHolder<DevHelperView> view_;
  bool topmost_ = false;  // As the last command with params said.
};
