#pragma once

#include <string_view>
#include <vector>

#include "ui/inmeeting/view/inmeeting_status/switch_layout_wnd/switch_layout_item.h"
#include "uikit/view/window_type_app_view.h"

// What the two lists of the layout window share: their items, and the report of a choice.
class LayoutListView : public WindowTypeAppView {
 public:
  bool keeps_open() const { return keeps_open_; }

 protected:
  explicit LayoutListView(framework::Id choose_action) : choose_action_(choose_action) {}

  void SubscribeProperties(Model* model) override;

  void AddItem(IHVFrame* container, int left_margin);
  // The first with that id, or null.
  SwitchLayoutItem* FindItem(std::string_view id) const;
  // `states` is an array of objects with those two keys.
  void SetItemStates(const Variant& states, Variant::Key id_key, Variant::Key state_key);

  std::vector<ViewHolder<SwitchLayoutItem>> items_;

 private:
  bool OnViewEvent(AppBaseView* sender, ViewEvent event, const Variant& argument,
                   Variant* reply) override;
  void OnDispose() override { items_.clear(); }

  const framework::Id choose_action_;
  bool keeps_open_ = false;
};
