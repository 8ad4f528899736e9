#pragma once

#include "framework/controller.h"
#include "ui/whiteboard/whiteboard_view.h"
#include "uikit/view/view_holder.h"

// Serves page::kWhiteboard for the toolbar: "show" opens the window, or shows it again; "hide"
// keeps it, with its drawing; "close" ends it.
class WhiteboardController : public framework::Controller {
 public:
  void Call(std::string_view action, framework::Variant params) override;

 private:
  void CreateView(const framework::Variant& params);
  void CreateToolbar();
  void ShowToolbar(bool show);

  ViewHolder<WhiteboardView> view_;
  ViewHolder<WhiteboardToolbarView> toolbar_;
};
