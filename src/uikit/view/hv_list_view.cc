/*
 * Builds a list that fills its parent and takes its rows from this view through adapter_;
 * NotifyDataChanged needs CreateListView to have run.
 */
#include "uikit/view/hv_list_view.h"

hv::Ref<IOVListView> HVListView::CreateListView(IHVElement* parent) {
  list_ = CreateElement<COVListView>(parent).Get();
  list_->SetFillParent();
  list_->SetScrollBarStyle(L"vertscrollbar");
  list_->SetAdapter(adapter_);
  return list_;
}

void HVListView::NotifyDataChanged(bool reset) { list_->OnDataSetChanged(reset); }
