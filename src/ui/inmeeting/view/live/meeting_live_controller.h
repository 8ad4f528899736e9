#pragma once

#include "framework/controller.h"
#include "ui/inmeeting/view/live/meeting_live_view.h"
#include "uikit/view/view_holder.h"

// Serves page::kLive: one window, made on the first "show" and disposed by "close".
class MeetingLiveController : public framework::Controller {
 public:
  void Call(std::string_view action, framework::Variant params) override;
  // query::kWindow: the window, while there is one.
  framework::Variant Query(std::string_view key, framework::Variant params) override;

 private:
  ViewHolder<MeetingLiveView> view_;
};
