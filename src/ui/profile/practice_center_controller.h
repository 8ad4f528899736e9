#pragma once

#include "framework/controller.h"
#include "ui/profile/practice_center_view.h"

// contract::page::kPracticeCenter: "show", which reloads an open window, and "close".
class PracticeCenterController : public framework::Controller {
 public:
  void Call(std::string_view action, framework::Variant params) override;
  // contract::query::kWindow.
  framework::Variant Query(std::string_view key, framework::Variant params) override;

 private:
  ViewHolder<PracticeCenterView> view_;
  framework::Variant params_;
};
