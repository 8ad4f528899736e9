/*
 * Keeps the data, the selected index and the listeners of a result list, and supplies a table view
 * with rows through an adapter. The table asks GetItemFrame for a row, which the derived class
 * creates and fills. SetTableView has to come first, because new data and selection changes go
 * straight to the table.
 */
#include "uikit/control/search_list.h"

#include <algorithm>
#include <utility>

namespace uikit {

SearchResults::SearchResults()
    : adapter_(this, &SearchResults::TableViewGetItemCount, &SearchResults::GetItemFrame) {}

void SearchResults::SetTableView(IOVTableView* table_view) {
  table_view_ = table_view;
  table_view_->SetAdapter(adapter_);
}

void SearchResults::AddObserver(IOVSearchListListner* listener) {
  if (listener && !IsRegistered(listener)) listeners_.emplace_back(listener);
}

bool SearchResults::RemoveObserver(IOVSearchListListner* listener) {
  return std::erase(listeners_, listener) > 0;
}

bool SearchResults::IsRegistered(IOVSearchListListner* listener) const {
  return std::find(listeners_.begin(), listeners_.end(), listener) != listeners_.end();
}

void SearchResults::SetListData(bool reset, IZRData* data) {
  if (reset) selected_index_ = reset_index_;
  list_data_ = data;
  table_view_->OnDataSetChanged(reset);
  table_view_->ScrollToItem(0);
}

void SearchResults::SetSelectedIndex(int index) {
  if (index < 0 || index >= TableViewGetItemCount() || !TableViewCanSelectItem(index)) return;
  // The index changes before either row is refilled, since GetItemFrame compares with it: from 2
  // to 3, row 2 is refilled as unselected, then row 3 as selected. Coming from kNoItem, the first
  // call refills all rows in view.
  table_view_->OnItemUpdated(std::exchange(selected_index_, index));
  table_view_->OnItemUpdated(index);
}

HRESULT SearchResults::ConfirmSelection() {
  const ATL::CComPtr<IHVControl> alive(this);
  const int index = selected_index_;
  const std::optional<std::wstring> text = TableViewSelectItem(index);
  if (!text) return E_FAIL;

  // A listener may add or remove listeners while it is called, so the loop runs over a copy and
  // skips those removed meanwhile.
  for (const auto& listener : std::vector(listeners_)) {
    if (IsRegistered(listener)) listener->OnItemSelected(index, *text);
  }
  return S_OK;
}

ATL::CComPtr<IHVFrame> SearchResults::GetItemFrame(const ItemRequest& request) {
  ATL::CComPtr<IHVFrame> row = ATL::QueryAs<IOVSearchListItem>(request.recycled);
  // A refill by OnItemUpdated names no parent, so no new row is made then.
  if (!row && request.parent) row = TableViewCreateItem(request.index, request.parent);
  if (row) TableViewUpdateItem(request.index, request.index == selected_index_, row);
  return row;
}

}  // namespace uikit
