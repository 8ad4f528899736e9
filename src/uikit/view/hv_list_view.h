#pragma once

#include "uikit/control/item_adapter.h"
#include "uikit/control/ov_list_view.h"
#include "uikit/view/hv_ui_view.h"

// A view whose content is a list, and which answers that list's questions itself. The four virtual
// functions are those of IOVListViewAdpater.
class HVListView : public HVUIView {
 protected:
  // The list fills `parent`.
  hv::Ref<IOVListView> CreateListView(IHVElement* parent);
  // After the rows have changed; see IOVItemView::OnDataSetChanged.
  void NotifyDataChanged(bool reset);

  virtual int GetItemCount() { return 0; }
  virtual bool IsTrueItem(int /*index*/) { return true; }
  virtual int GetItemType(int /*index*/) { return 1; }
  virtual ATL::CComPtr<IHVFrame> GetItemFrame(const uikit::ItemRequest& /*request*/) { return {}; }

 private:
  COVListViewAdpaterPtr<HVListView> adapter_{this, &HVListView::GetItemCount,
                                             &HVListView::GetItemFrame, &HVListView::IsTrueItem,
                                             &HVListView::GetItemType};
  hv::Ref<IOVListView> list_;
};
