/*
 * Supplies the search-list template with rows from the "query_list" array of its data source. The
 * template asks for the count, has rows made and refilled, and asks for the text of the one that
 * is taken. Clicks and Enter meet in ConfirmSelection, which works on the current selection, so a
 * click moves the selection first.
 */
#include "ui/schedule/search/schedule_invite_search_list_window.h"

#include "hv/owned.h"
#include "ui/schedule/search/schedule_invite_search_item.h"
#include "uikit/control/table_metrics.h"
#include "uikit/element/object_map.h"
#include "util/log.h"
#include "util/variant_data.h"

REGISTER_CLASS(CScheduleInviteSearchListWindow, CScheduleInviteSearchListWindow::kClassId);

namespace {

constexpr wchar_t kQueryList[] = L"query_list";
constexpr wchar_t kNickname[] = L"nickname";
constexpr wchar_t kRowSkin[] =
    L"platformxtml:ScheduleInviteSearchListWnd.xml|ScheduleInviteSearchListItem";

constexpr int kRowHeight = 30;
constexpr int kRowGap = 1;

}  // namespace

HRESULT CScheduleInviteSearchListWindow::Create(IHVElement* parent, IZRData* attributes) {
  HRESULT result = S_OK;
  // Without a container there is nothing to put the table in, and the caller gets what
  // LoadListSkin left in the result.
  const hv::Ref<IHVFrame> container = LoadListSkin(parent, attributes, result);
  if (!container) return result;
  CreateTable(container);
  // Attached last, once the table exists, since the keys move the selection in it.
  messages_.AddPreListener(this, &CScheduleInviteSearchListWindow::PreMessage);
  return S_OK;
}

void CScheduleInviteSearchListWindow::CreateTable(IHVFrame* container) {
  const hv::Ref<IOVTableView> table = CreateElement<COVTableView>(container).Get();
  table->SetName(L"list");
  table->SetFillParent();
  table->SetItemSize(uikit::TableCells::kFullWidth, kRowHeight, kRowGap, /*column_space=*/0);
  hv::Ref<IHVFrame>(table->GetScrollBar(hv::Axis::kVertical))->SetStyle(L"vertscrollbar");
  SetTableView(table);
}

int CScheduleInviteSearchListWindow::TableViewGetItemCount() {
  // A missing data source or array counts as no members, which also makes MemberAt refuse any
  // index.
  const ATL::CComPtr<IZRArray> members = list_data() ? list_data()->GetArray(kQueryList) : nullptr;
  return members ? static_cast<int>(members->Count()) : 0;
}

ATL::CComPtr<IZRData> CScheduleInviteSearchListWindow::MemberAt(int index) {
  if (index < 0 || index >= TableViewGetItemCount()) {
    ORVANE_LOG(Error) << __func__ << ": query list error!";
    return nullptr;
  }
  // An index that passed the check means a count above zero, so the data source and the array both
  // exist here.
  return list_data()->GetArray(kQueryList)->GetData(index);
}

ATL::CComPtr<IHVFrame> CScheduleInviteSearchListWindow::TableViewCreateItem(int index,
                                                                            IHVFrame* parent) {
  const auto member = MemberAt(index);
  if (!member) return nullptr;
  const auto attributes = Util::Data::CreateZRData();
  attributes->SetString(L"xmluri", kRowSkin);
  hv::Owned<CScheduleInviteSearchItem> made(ATL::MakeObject<CScheduleInviteSearchItem>());
  if (FAILED(made.Get()->Create(parent, attributes))) return nullptr;
  // The row leaves its first holder only after Create has succeeded; on the early return above it
  // is still held there.
  const ATL::CComPtr<CScheduleInviteSearchItem> row = made.Release();
  row->SetNickName(member->GetString(kNickname));
  row->SetIndex(index);
  // Attached once, when the row is made. A refill needs only a new index, because the row reads it
  // at the time of the click.
  events_.AddEventHandler(row, invite_search_event::kRowClicked,
                          &CScheduleInviteSearchListWindow::OnRowClicked);
  return row;
}

void CScheduleInviteSearchListWindow::TableViewUpdateItem(int index, bool selected, IHVFrame* row) {
  const auto item = ATL::QueryAs<IScheduleInviteSearchItem>(row);
  // Done before the member is checked, so that the highlight is right even on a row whose member
  // is gone.
  if (item) item->SetSelected(selected);
  const auto member = MemberAt(index);
  if (!item || !member) return;
  item->SetNickName(member->GetString(kNickname));
  item->SetIndex(index);
}

std::optional<std::wstring> CScheduleInviteSearchListWindow::TableViewSelectItem(int index) {
  const auto member = MemberAt(index);
  if (!member) return std::nullopt;
  chosen_text_ = member->GetString(kNickname);
  // The text is stored before the list hides, so chosen_text() is already current for code that
  // runs meanwhile.
  ShowList(false);
  return chosen_text_;
}

void CScheduleInviteSearchListWindow::OnRowClicked(IZRData* data) {
  SetSelectedIndex(data->GetInt(invite_search_event::kRowIndex));
  ConfirmSelection();
}

void CScheduleInviteSearchListWindow::PreMessage(hv::Message& message) {
  if (message.id != hv::MessageId::kKeyDown) return;
  if (message.key == VK_UP || message.key == VK_DOWN) {
    message.key == VK_UP ? SelectPrevious() : SelectNext();
    // The selection may have moved out of the visible part of the table.
    EnsureSelectedVisible();
  } else if (message.key == VK_RETURN) {
    ConfirmSelection();
  }
}
