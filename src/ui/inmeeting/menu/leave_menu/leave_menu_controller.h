#pragma once

#include <memory>

#include "framework/controller.h"

class LeaveMenuView;

// Serves page::kLeaveMenu. "close" closes an open menu; every other command shows the menu, and
// makes it first unless it is open already. The menu reports to the view that asked for it.
class LeaveMenuController : public framework::Controller {
 public:
  ~LeaveMenuController() override;

  void Call(std::string_view action, framework::Variant params) override;

 private:
  std::shared_ptr<LeaveMenuView> view_;
};
