#pragma once

#include <memory>

#include "framework/controller.h"

class KickOutMembersView;

// Serves page::kKickOut. "show" makes the window unless it is open, and shows it; "close" and
// "close_window" close it.
class KickOutMembersController : public framework::Controller {
 public:
  ~KickOutMembersController() override;

  void Call(std::string_view action, framework::Variant params) override;

 private:
  std::shared_ptr<KickOutMembersView> view_;
};
