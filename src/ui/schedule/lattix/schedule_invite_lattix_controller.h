#pragma once

#include "framework/controller.h"
#include "ui/schedule/lattix/schedule_invite_lattix_view.h"
#include "uikit/view/view_holder.h"

// contract::page::kEditLattixInvitees. "show" makes the window unless it is open, and shows it;
// "domodal" and "bringtotop" make it likewise and run it modally; "close" disposes of it at once.
class ScheduleInviteLattixController : public framework::Controller {
 public:
  void Call(std::string_view action, framework::Variant params) override;
  // contract::profile::kWindowHandleQuery and contract::query::kWindow; null without a window.
  framework::Variant Query(std::string_view key, framework::Variant params) override;

 private:
  void CreateView(framework::Variant params);

  ViewHolder<ScheduleInviteLattixView> view_;
};
