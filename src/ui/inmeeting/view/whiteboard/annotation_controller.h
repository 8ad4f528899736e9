#pragma once

#include "framework/controller.h"
#include "ui/inmeeting/view/whiteboard/annotation_view.h"
#include "uikit/view/view_holder.h"

// Serves page::kAnnotation for the share's toolbar: "show" lays the overlay over the shared area,
// "show_toolbar" and "hide" show and hide its tools, "close" ends both.
class AnnotationController : public framework::Controller {
 public:
  void Call(std::string_view action, framework::Variant params) override;

 private:
  void EnsureView(const framework::Variant& params);
  void EnsureToolbar();

  ViewHolder<AnnotationView> view_;
  ViewHolder<AnnotationToolbarView> toolbar_;
};
