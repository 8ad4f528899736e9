/*
 * Holds the items of a layout list, sets their selection by id and turns an item's choice into the
 * action that the derived list named in its constructor. The model's two keep-open signals only
 * set a flag, which is read through keeps_open().
 */
#include "ui/inmeeting/view/inmeeting_status/switch_layout_wnd/layout_list_view.h"

using contract::switch_layout::KeepOpen;

void LayoutListView::SubscribeProperties(Model* model) {
  Subscribe(model, KeepOpen::kBegin, [this] { keeps_open_ = true; });
  Subscribe(model, KeepOpen::kEnd, [this] { keeps_open_ = false; });
}

void LayoutListView::AddItem(IHVFrame* container, int left_margin) {
  const auto item = MakeChild<SwitchLayoutItem>(nullptr, container);
  // Starts from the item's present margin, so that only the left side changes.
  hv::Insets margin = item->root_frame()->GetMargin();
  margin.left = left_margin;
  item->root_frame()->SetMargin(margin);
  items_.push_back(item);
}

SwitchLayoutItem* LayoutListView::FindItem(std::string_view id) const {
  for (const auto& item : items_) {
    if (item->GetId() == id) return item.get();
  }
  return nullptr;
}

void LayoutListView::SetItemStates(const Variant& states, Variant::Key id_key,
                                   Variant::Key state_key) {
  // Entries whose id matches no item are skipped, and items that no entry names keep their state.
  for (const Variant& entry : states.AsArray()) {
    if (SwitchLayoutItem* const item = FindItem(entry.GetStr(id_key))) {
      item->SetSelectState(entry.GetEnum<SwitchLayoutItem::State>(state_key));
    }
  }
}

bool LayoutListView::OnViewEvent(AppBaseView* /*sender*/, ViewEvent event, const Variant& argument,
                                 Variant* /*reply*/) {
  // Other events, and a choice without a value, are answered with false and send nothing.
  if (!event.Is(SwitchLayoutItem::Event::kChosen) || argument.IsNull()) return false;
  SendAction(choose_action_, argument);
  return true;
}
