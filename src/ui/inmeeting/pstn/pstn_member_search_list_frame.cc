/*
 * Supplies a table with contact rows from a stored array and raises an event when one is chosen.
 * The TableView methods answer the base class, which asks for the count, for new rows and for
 * their content. The rows' own events go the other way: the pointer entering a row selects it, and
 * a click selects and confirms it.
 */
#include "ui/inmeeting/pstn/pstn_member_search_list_frame.h"

#include "ui/inmeeting/pstn/pstn_member_search_item.h"
#include "util/log.h"

namespace {

constexpr int kRowWidth = 460;
constexpr int kRowHeight = 50;
constexpr int kRowGap = 10;

}  // namespace

HRESULT CPstnMemberSearchListFrame::Create(IHVElement* parent, IZRData* attributes) {
  HRESULT result = S_OK;
  const hv::Ref<IHVFrame> container = LoadListSkin(parent, attributes, result);
  if (!container) return result;
  const hv::Ref<IOVTableView> table = CreateElement<COVTableView>(container).Get();
  table->SetName(L"list");
  table->SetFillParent();
  table->SetItemSize(kRowWidth, kRowHeight, kRowGap, /*column_space=*/0);
  SetTableView(table);
  // After a reset, which SetContacts asks for, no row is selected.
  SetResetIndex(uikit::kNoItem);
  return S_OK;
}

void CPstnMemberSearchListFrame::SetContacts(const framework::Variant& contacts) {
  contacts_ = contacts;
  // The data object is empty because the rows are read from contacts_, which therefore has to be
  // set first.
  SetListData(/*reset=*/true, Util::Data::CreateZRData());
}

int CPstnMemberSearchListFrame::TableViewGetItemCount() {
  return static_cast<int>(contacts_.AsArray().size());
}

ATL::CComPtr<IHVFrame> CPstnMemberSearchListFrame::TableViewCreateItem(int index,
                                                                       IHVFrame* parent) {
  if (index < 0 || index >= TableViewGetItemCount()) {
    ORVANE_LOG(Error) << "query list error!";
    return nullptr;
  }
  // A new row is only connected here; its contact and index come with TableViewUpdateItem.
  const auto row = CreateElement<CPstnMemberSearchItem>(parent);
  if (!row) return nullptr;
  events_.AddEventHandler(row, member_list_event::kRowClicked,
                          &CPstnMemberSearchListFrame::OnItemClick);
  events_.AddEventHandler(row, member_list_event::kRowEntered,
                          &CPstnMemberSearchListFrame::OnItemHighlight);
  return row;
}

void CPstnMemberSearchListFrame::TableViewUpdateItem(int index, bool selected, IHVFrame* frame) {
  auto* const row = dynamic_cast<CPstnMemberSearchItem*>(frame);
  if (!row) return;
  row->SetSelected(selected);
  if (index < 0 || index >= TableViewGetItemCount()) {
    ORVANE_LOG(Error) << "query list error!";
    return;
  }
  row->SetContact(contacts_[index]);
  // The index goes in together with the contact, so that a click reports the position the row now
  // shows.
  row->SetIndex(index);
}

// The edit keeps what was typed: the model says what was chosen.
std::optional<std::wstring> CPstnMemberSearchListFrame::TableViewSelectItem(int index) {
  const auto data = Util::Data::CreateZRData();
  data->SetInt(member_list_event::kRowIndex, index);
  // kRowChosen has the same value as a row's kRowClicked, 2000. The sender tells them apart: this
  // one comes from the list.
  FireEvent(member_list_event::kRowChosen, data);
  return std::nullopt;
}

void CPstnMemberSearchListFrame::OnItemClick(IZRData* data) {
  // ConfirmSelection takes no index, so the clicked row has to be selected first.
  SetSelectedIndex(data->GetInt(member_list_event::kRowIndex));
  ConfirmSelection();
}

void CPstnMemberSearchListFrame::OnItemHighlight(IZRData* data) {
  SetSelectedIndex(data->GetInt(member_list_event::kRowIndex));
}
