#pragma once

#include <array>

#include "contract/switch_layout.h"
#include "ui/inmeeting/view/inmeeting_status/switch_layout_wnd/layout_list_view.h"
#include "uikit/view/view_of.h"

// The built-in layouts, in two groups of two, in the "defaultFrame" of its host.
class SwitchDefaultLayoutView : public ViewOf<contract::default_layouts::Contract, LayoutListView> {
 public:
  SwitchDefaultLayoutView();

 private:
  void SubscribeProperties(Model* model) override;
  hv::Ref<IHVFrame> BuildFrame(IHVFrame* host, const Variant& params) override;

  // Answers the group's title.
  hv::Ref<IHVStatic> AddGroup(int left_margin);
  void OnTitlesChanged(const Variant& titles);
  void OnItemsChanged(const Variant& layouts);

  std::array<hv::Ref<IHVStatic>, 2> group_titles_;
};
