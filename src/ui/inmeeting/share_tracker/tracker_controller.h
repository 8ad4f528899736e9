#pragma once

#include "framework/controller.h"
#include "ui/inmeeting/share_tracker/tracker_view.h"
#include "uikit/view/view_holder.h"

// Serves page::kShareTracker for the toolbar: "show" and "close" while the user shares, and the
// commands of contract/share_tracker.h meanwhile. Without a frame, every command is ignored.
class TrackerController : public framework::Controller {
 public:
  void Call(std::string_view action, framework::Variant params) override;

 private:
  void Show();
  void Close();

  ViewHolder<TrackerView> view_;
};
