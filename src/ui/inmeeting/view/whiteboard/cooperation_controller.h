#pragma once

#include "framework/controller.h"
#include "ui/inmeeting/view/whiteboard/cooperation_view.h"
#include "uikit/view/view_holder.h"

// Serves page::kCooperation for the meeting window: "show" lays the co-editing board over its
// video, with the board's tools; "hide" and "close" take both away. The window asks for the
// tools' window, to move it along with itself.
class CooperationController : public framework::Controller {
 public:
  void Call(std::string_view action, framework::Variant params) override;
  framework::Variant Query(std::string_view key, framework::Variant params) override;

 private:
  void EnsureViews(const framework::Variant& params);

  ViewHolder<CooperationView> view_;
  ViewHolder<CooperationToolbarView> toolbar_;
};
