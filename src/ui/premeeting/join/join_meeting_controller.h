/*
 * Declares the controller of the join page, which holds at most one join window between commands.
 */
#pragma once

#include "framework/controller.h"
#include "ui/premeeting/join/join_meeting_view.h"

class JoinMeetingController : public framework::Controller {
 public:
  void Call(std::string_view action, framework::Variant params) override;
  framework::Variant Query(std::string_view key, framework::Variant params) override;

 private:
  void Show();

  ViewHolder<JoinMeetingView> view_;
};
