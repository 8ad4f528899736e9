#pragma once

#include "framework/controller.h"
#include "ui/inmeeting/view/whiteboard/whiteboard_edit_view.h"
#include "uikit/view/view_holder.h"

// Serves page::kWhiteboardText for the boards. The font size and colour outlive the boxes, so that
// each new box starts with the last that the model chose.
class WhiteboardEditController : public framework::Controller {
 public:
  void Call(std::string_view action, framework::Variant params) override;
  framework::Variant Query(std::string_view key, framework::Variant params) override;

 private:
  void CreateView();
  bool AddEdit(const framework::Variant& params);
  bool SelectEdit(const framework::Variant& params);
  bool ReleaseView();

  ViewHolder<WhiteboardEditView> view_;
  int font_size_ = 0;
  int text_color_ = 0;
};
