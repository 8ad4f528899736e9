#pragma once

#include <string_view>

#include "framework/controller.h"
#include "ui/schedule/window/schedule_view.h"
#include "uikit/element/timer_callback.h"
#include "uikit/view/view_holder.h"

// The controller of page::kSchedule. Its "show" makes the schedule window once, with the form and
// the card of a scheduled meeting, and lets the window choose which to show; the other commands of
// contract/schedule.h go to the window while it exists. "close" disposes the window on a later
// turn of the loop, since the window asks for it from inside its own handlers.
class ScheduleController : public framework::Controller {
 public:
  void Call(std::string_view action, framework::Variant params) override;
  framework::Variant Query(std::string_view key, framework::Variant params) override;

 private:
  void Show(const framework::Variant& params);
  void CreateScheduleView(const framework::Variant& params);
  void OnAsyncCall(ZRTimerId id);

  ViewHolder<ScheduleView> view_;
  CZRAsyncCallbackPtr<ScheduleController> deferred_{this, &ScheduleController::OnAsyncCall};
};
