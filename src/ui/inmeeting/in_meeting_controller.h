#pragma once

#include <optional>

#include "framework/controller.h"
#include "uikit/element/timer_callback.h"
#include "uikit/view/view_holder.h"

class InMeetingView;

// Serves page::kInMeeting. Each meeting gets a new window, with new children and new models.
class InMeetingController : public framework::Controller {
 public:
  InMeetingController();
  ~InMeetingController() override;

  void Call(std::string_view action, framework::Variant params) override;
  framework::Variant Query(std::string_view key, framework::Variant params) override;

 private:
  void Show(framework::Variant params);
  void CreateView(const framework::Variant& params);
  // On the next turn of the loop, since the request comes from inside the window as a rule.
  void Close();
  void OnAsyncCall(ZRTimerId id);

  ViewHolder<InMeetingView> view_;
  bool close_pending_ = false;
  std::optional<framework::Variant> pending_params_;  // Of a "show" that waits for the old window.
  CZRAsyncCallbackPtr<InMeetingController> async_callback_{this, &InMeetingController::OnAsyncCall};
};
