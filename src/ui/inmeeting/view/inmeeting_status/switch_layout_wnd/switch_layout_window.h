#pragma once

#include "ui/inmeeting/view/inmeeting_status/switch_layout_wnd/layout_list_view.h"
#include "uikit/view/app_view.h"

// The panel that drops down from its host frame, with the built-in and the stored layouts. Its
// params hold the window type.
class SwitchLayoutWindow : public AppView {
 public:
  // Places it anew each time.
  void ShowWindow();
  // False while the model of either list holds it open.
  bool ShouldClose() const;

 private:
  hv::Ref<IHVFrame> BuildFrame(IHVFrame* host, const Variant& params) override;
  void OnDispose() override;

  ViewHolder<LayoutListView> default_layouts_;
  ViewHolder<LayoutListView> stored_layouts_;
};
