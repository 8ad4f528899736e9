/*
 * Shows the countries found by a search in a table and reports the chosen one by its row index.
 * SetCountries wraps the rows in a data object under kQueryList, and the table callbacks read them
 * back from there, so that one array decides the row count, the texts and which indexes are valid.
 * A clicked row and the Enter key both go through ConfirmSelection, while TableViewSelectItem
 * raises the event for the owner and hides the list.
 */
#include "ui/inmeeting/pstn/pstn_country_search_list_window.h"

#include <algorithm>

#include "contract/country_search.h"
#include "util/log.h"
#include "util/text.h"
#include "util/variant_data.h"

namespace {

constexpr wchar_t kQueryList[] = L"query_list";

constexpr int kRowWidth = 310;
constexpr int kRowHeight = 30;
constexpr int kRowGap = 1;

}  // namespace

HRESULT CPstnCountrySearchListWindow::Create(IHVElement* parent, IZRData* attributes) {
  HRESULT result = S_OK;
  container_ = LoadListSkin(parent, attributes, result);
  if (!container_) return result;
  // Read before ShowListWindow first changes the height, while the container still has the size
  // its skin gave it.
  max_list_height_ = container_->GetHeight();
  CreateTable();
  messages_.AddPreListener(this, &CPstnCountrySearchListWindow::OnKeyMessage);
  return S_OK;
}

void CPstnCountrySearchListWindow::CreateTable() {
  const hv::Ref<IOVTableView> table = CreateElement<COVTableView>(container_).Get();
  table->SetName(L"list");
  table->SetFillParent();
  table->SetItemSize(kRowWidth, kRowHeight, kRowGap, /*column_space=*/0);
  SetTableView(table);
}

void CPstnCountrySearchListWindow::SetCountries(const framework::Variant& rows) {
  const auto countries = Util::Data::CreateZRArray();
  hv::helper::VarintToZRArray(rows, countries);
  const auto data = Util::Data::CreateZRData();
  data->SetArray(kQueryList, countries);
  SetListData(/*reset=*/true, data);
}

// Zero when no data has been set or it holds no array under kQueryList.
int CPstnCountrySearchListWindow::TableViewGetItemCount() {
  const ATL::CComPtr<IZRArray> countries =
      list_data() ? list_data()->GetArray(kQueryList) : nullptr;
  return countries ? static_cast<int>(countries->Count()) : 0;
}

ATL::CComPtr<IZRData> CPstnCountrySearchListWindow::CountryAt(int index) {
  // This covers missing data too: the count is 0 then, so no index gets past this line to the use
  // of list_data() below.
  if (index < 0 || index >= TableViewGetItemCount()) {
    ORVANE_LOG(Error) << "query list error!";
    return nullptr;
  }
  return list_data()->GetArray(kQueryList)->GetData(index);
}

ATL::CComPtr<IHVFrame> CPstnCountrySearchListWindow::TableViewCreateItem(int index,
                                                                         IHVFrame* parent) {
  if (!CountryAt(index)) return nullptr;
  const auto row = CreateElement<CPstnCountrySearchItem>(parent);
  events_.AddEventHandler(row, country_list_event::kRowChosen,
                          &CPstnCountrySearchListWindow::OnItemSelected);
  return row;
}

void CPstnCountrySearchListWindow::TableViewUpdateItem(int index, bool selected, IHVFrame* row) {
  using namespace contract::country_search;
  const auto item = ATL::QueryAs<IPstnCountrySearchItem>(row);
  const auto country = CountryAt(index);
  if (!item || !country) return;
  item->SetSelected(selected);
  item->SetCountryName(country->GetString(util::Utf8ToUtf16(kCountryName)));
  item->SetCountryCode(country->GetString(util::Utf8ToUtf16(kShowCode)));
  // The row sends this number when it is clicked, so it must be renewed on each update; an old
  // index would choose a different country.
  item->SetIndex(index);
}

std::optional<std::wstring> CPstnCountrySearchListWindow::TableViewSelectItem(int index) {
  // Enter in the edit must not choose from the results of an earlier search.
  if (IsHidden() || !CountryAt(index)) return std::nullopt;
  const auto data = Util::Data::CreateZRData();
  data->SetInt(country_list_event::kRowIndex, index);
  FireEvent(country_list_event::kRowChosen, data);
  ShowList(false);
  return std::wstring();
}

void CPstnCountrySearchListWindow::ShowListWindow(bool show) {
  if (!show) return Show(SW_HIDE);
  // Three matches want 3 * (30 + 1) = 93; a long result stops at the skin's height.
  const int wanted = std::min(TableViewGetItemCount() * (kRowHeight + kRowGap), max_list_height_);
  // The window changes by the difference, which keeps whatever height it has around the container.
  // With a container of 200 and 93 wanted, the window loses 107; a negative excess makes it grow
  // again for a longer result.
  if (const int excess = container_->GetHeight() - wanted) SetHeight(GetHeight() - excess);
  Show(SW_SHOWNOACTIVATE);
}

void CPstnCountrySearchListWindow::OnItemSelected(IZRData* data) {
  // ConfirmSelection takes no index, so the clicked row has to become the selected one first.
  SetSelectedIndex(data->GetInt(country_list_event::kRowIndex));
  ConfirmSelection();
}

void CPstnCountrySearchListWindow::OnKeyMessage(hv::Message& message) {
  if (message.id != hv::MessageId::kKeyDown) return;
  if (message.key == VK_RETURN) ConfirmSelection();
  if (message.key != VK_UP && message.key != VK_DOWN) return;
  message.key == VK_UP ? SelectPrevious() : SelectNext();
  EnsureSelectedVisible();
}
