#pragma once

#include <vector>

#include "contract/switch_layout.h"
#include "ui/inmeeting/view/inmeeting_status/switch_layout_wnd/layout_list_view.h"
#include "uikit/view/view_of.h"

// One page of the user's stored layouts, in the "customFrame" of its host. The model does the
// paging. Items and dots are made when first needed, and then only shown and hidden.
class MeetingCustomLayoutStoredListView
    : public ViewOf<contract::stored_layouts::Contract, LayoutListView> {
 public:
  MeetingCustomLayoutStoredListView();

 private:
  void SubscribeProperties(Model* model) override;
  hv::Ref<IHVFrame> BuildFrame(IHVFrame* host, const Variant& params) override;
  void OnActivate() override;

  // Both answer false, after a log line, when there is no room for another.
  bool CreateItem();
  bool CreatePageDot();

  void OnTextsChanged(const Variant& texts);
  void OnItemsChanged(const Variant& layouts);
  void OnPictureChanged(const Variant& picture);
  void OnPagesChanged(const Variant& pages);
  void OnSectionShown(const Variant& shown);
  void ShowPageButton(std::wstring_view name, const Variant& shown);
  void UpdateBlankFrame();

  hv::Ref<IHVFrame> blank_frame_;
  hv::Ref<IHVFrame> list_frame_;
  std::vector<hv::Ref<IHVImage>> page_dots_;
};
