#pragma once

#include <string>

#include "framework/controller.h"
#include "ui/inmeeting/watermark/watermark_view.h"
#include "uikit/view/view_holder.h"

// Serves page::kWatermark: one dialog, owned by the window of the page that opened it.
class WaterMarkController : public framework::Controller {
 public:
  void Call(std::string_view action, framework::Variant params) override;

 private:
  void CreateView();

  ViewHolder<WaterMarkView> view_;
  std::string opener_;  // The scheme of the page whose window owns the dialog.
};
