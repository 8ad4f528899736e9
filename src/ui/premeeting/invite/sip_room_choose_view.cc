/*
 * Lets the user pick a room from lists of cities, buildings and rooms in a modal window, and
 * returns it from DoModal. Choosing a city or building tells the model, and the lists it publishes
 * replace the old ones and drop their selections. The three lists share the adapter and event
 * functions, told apart by Column. focused_ marks the list last used, whose selected row is
 * painted blue while selected rows elsewhere are grey. result_ stays null until the user confirms,
 * which is how a chosen room is told from a cancelled window.
 */
#include "ui/premeeting/invite/sip_room_choose_view.h"

#include "hv/text.h"
#include "hv/window.h"
#include "uikit/control/item_events.h"
#include "uikit/element/element_helpers.h"
#include "uikit/helper/hv_helper_func.h"
#include "util/log.h"

using namespace contract::sip_room_choose;
using framework::Variant;

namespace {

constexpr wchar_t kSkin[] = L"platformxtml:InviteWnd.xml|SipRoomChooseWnd";
constexpr wchar_t kRowSkin[] = L"platformxtml:InviteWnd.xml|SipRoomRow";
// OnActivate indexes this by a Column's value, as it does adapters_ and lists_, so the order must
// follow Column.
constexpr std::array<const wchar_t*, 3> kListFrames = {L"cityListFrame", L"buildingListFrame",
                                                       L"roomListFrame"};

constexpr hv::Color kFocusedFill{0xFF006FFF};
constexpr hv::Color kSelectedFill{0xFFE5E5E5};
constexpr hv::Color kText{0xFF323650};
constexpr hv::Color kFocusedText{0xFFFFFFFF};

// Copies the elements into a vector of the view's own; anything but an array gives an empty one.
std::vector<Variant> Elements(const Variant& array) {
  if (!array.IsArray()) return {};
  const auto elements = array.AsArray();
  return {elements.begin(), elements.end()};
}

// How a row looks: selected in the list last used, selected in another, or not.
void SetItemState(IHVFrame* row, bool selected, bool focused) {
  const auto background = FindChild<IHVFrame>(row, L"bkg");
  const auto title = FindChild<IHVStatic>(row, L"title");
  if (!background || !title) return;
  if (selected) {
    hv::helper::SetBackgroundColor(background, focused ? kFocusedFill : kSelectedFill);
  } else {
    // Rows are reused, so an unselected row must lose the fill left from its former use.
    background->SetBackground(nullptr);
  }
  title->SetTextColor(selected && focused ? kFocusedText : kText);
}

}  // namespace

SipRoomChooseView::SipRoomChooseView() = default;
SipRoomChooseView::~SipRoomChooseView() = default;

// Each callback captures its column, which lets one ItemCount and one BuildListItem serve all the
// lists.
COVListViewAdpaterPtr<SipRoomChooseView> SipRoomChooseView::MakeAdapter(Column column) {
  return COVListViewAdpaterPtr<SipRoomChooseView>(
      this, [this, column] { return ItemCount(column); },
      [this, column](const uikit::ItemRequest& request) { return BuildListItem(column, request); },
      [](int) { return true; }, [](int) { return 0; });
}

Variant SipRoomChooseView::DoModal() {
  // Confirm and cancel call Dispose while RunModal is still on the stack; this reference keeps the
  // object so that result_ can be read afterwards.
  const auto alive = shared_from_this();
  const auto window = ATL::QueryAs<IHVStandardWin>(root_frame());
  // A null result reads as no room chosen, the same as a cancel.
  if (!window) return {};
  hv::helper::BringWindowToFront(window);
  window->RunModal(parent_frame() ? parent_frame()->GetHwnd() : nullptr);
  return result_;
}

void SipRoomChooseView::SubscribeProperties(Model* model) {
  Subscribe(model, Property::kLists, &SipRoomChooseView::OnListsChanged);
  Subscribe(model, Property::kTexts, &SipRoomChooseView::OnTextsChanged);
}

hv::Ref<IHVFrame> SipRoomChooseView::BuildFrame(IHVFrame* host, const Variant& /*params*/) {
  const auto window = LoadSkin<IHVStandardWin>(kSkin, host);
  if (!window) return nullptr;
  hv::helper::CenterWindow(window, hv::helper::GetTopFrameWindow(host));
  confirm_ = Find<IHVButton>(L"confirmButton");
  return root_frame();
}

void SipRoomChooseView::OnActivate() {
  for (const Column column : {Column::kCities, Column::kBuildings, Column::kRooms}) {
    const auto index = static_cast<size_t>(column);
    auto list = CreateElement<COVListView>(Find(kListFrames[index]));
    // A list that cannot be made leaves its lists_ entry null, hence the tests of ListOf
    // elsewhere.
    if (!list) continue;
    list->SetFillParent();
    hv::Ref<IHVFrame>(list->GetScrollBar(hv::Axis::kVertical))->SetStyle(L"vertscrollbar");
    list->SetAdapter(adapters_[index]);
    lists_[index] = list.Get();
    // Hooks the whole range of list events; OnListEvent acts on selection and deselection alone.
    for (int event = uikit::list_event::kFirst; event <= uikit::list_event::kLast; ++event) {
      On(lists_[index].Get(), event,
         [this, column, event](IZRData* data) { OnListEvent(column, event, data); });
    }
  }
  OnClick(confirm_, &SipRoomChooseView::OnConfirmButtonClick);
  OnClick(L"cancelButton", [this] { Dispose(); });
  // Sent once the adapters and handlers are in place, so that lists set in answer find views to
  // refresh.
  SendAction(Action::kShown);
  focused_ = Column::kCities;
  // Applies only when cities are already here; lists that come later arrive with nothing selected.
  if (!cities_.empty() && ListOf(Column::kCities)) ListOf(Column::kCities)->SetSelectedIndex(0);
}

void SipRoomChooseView::OnDeactivate() {
  // From here on the null tests in OnListsChanged skip the controls, should lists still come.
  confirm_ = nullptr;
  for (auto& list : lists_) list = nullptr;
}

// Reports the outcome whichever way the window was closed. OnConfirmButtonClick fills result_
// before it calls Dispose, so a confirmed room is seen here.
void SipRoomChooseView::OnFrameDestoryed(IHVFrame* /*root*/) {
  SendAction(result_.IsNull() ? Action::kClosedWithoutRoom : Action::kClosedWithRoom);
}

void SipRoomChooseView::OnListsChanged(const Variant& lists) {
  const std::pair<Column, const char*> keys[] = {{Column::kCities, kCityList},
                                                 {Column::kBuildings, kBuildingList},
                                                 {Column::kRooms, kRoomList}};
  for (const auto& [column, key] : keys) {
    // A list left out of the update keeps its rows and selection: an update with rooms alone
    // leaves the chosen city and building marked.
    if (!lists[key].IsArray()) continue;
    (column == Column::kCities      ? cities_
     : column == Column::kBuildings ? buildings_
                                    : rooms_) = Elements(lists[key]);
    // The old index would point into the replaced data, so it goes back to -1, none, before the
    // view reloads its rows.
    SelectedOf(column) = -1;
    if (ListOf(column)) ListOf(column)->OnDataSetChanged(/*reset=*/true);
  }
  // Picking a room enables it again.
  if (confirm_) confirm_->SetEnabled(false);
}

void SipRoomChooseView::OnTextsChanged(const Variant& texts) {
  SetChildStaticTextFromVariant(root_frame(), texts, L"titleStatic", kTitle);
  SetChildStaticTextFromVariant(root_frame(), texts, L"chooseSipRoomTipsStatic", kTips);
  SetChildButtonTextFromVariant(root_frame(), texts, L"cancelButton", kCancel);
  SetChildButtonTextFromVariant(root_frame(), texts, L"confirmButton", kConfirm);
}

void SipRoomChooseView::OnListEvent(Column column, int event, IZRData* data) {
  const bool selected = event == uikit::list_event::kItemSelected;
  if (!selected && event != uikit::list_event::kItemDeselected) return;
  const int index = uikit::ItemIndexOf(data);
  // The index must lie in the present data and its row must be visible, because the handlers below
  // read the element and paint the row.
  if (index < 0 || index >= ItemCount(column) || !ListOf(column)->GetVisibleItem(index)) return;
  if (!selected) {
    // Only the row's look changes; the stored index is left for the next selection or new lists to
    // overwrite.
    SetItemState(ListOf(column)->GetVisibleItem(index), false, focused_ == column);
    return;
  }
  switch (column) {
    case Column::kCities:
      return OnCitySelected(index);
    case Column::kBuildings:
      return OnBuildingSelected(index);
    case Column::kRooms:
      return OnRoomSelected(index);
    case Column::kNone:
      return;
  }
}

void SipRoomChooseView::OnCitySelected(int index) {
  selection_.Set(kCity, cities_[index]);
  SelectedOf(Column::kCities) = index;
  SetItemState(ListOf(Column::kCities)->GetVisibleItem(index), true, true);
  SetCurrentFocusList(Column::kCities);
  // Sent last, with the index and colours settled, since the model's answer may replace the lists.
  SendAction(Action::kCitySelected, Variant::Object({{kCity, selection_[kCity]}}));
}

void SipRoomChooseView::OnBuildingSelected(int index) {
  selection_.Set(kBuilding, buildings_[index]);
  SelectedOf(Column::kBuildings) = index;
  SetItemState(ListOf(Column::kBuildings)->GetVisibleItem(index), true, !programmatic_);
  // For a building picked by SelectFirstBuildingIfNone the row is marked grey and the work ends
  // here. Moving the focus or telling the model would disturb the room choice in progress, as new
  // lists could replace the rooms.
  if (programmatic_) return;
  SetCurrentFocusList(Column::kBuildings);
  SendAction(Action::kBuildingSelected,
             Variant::Object({{kCity, selection_[kCity]}, {kBuilding, selection_[kBuilding]}}));
}

void SipRoomChooseView::OnRoomSelected(int index) {
  // Must precede SetCurrentFocusList below, so that the building is marked while the focus still
  // lies elsewhere.
  SelectFirstBuildingIfNone();
  SelectedOf(Column::kRooms) = index;
  selection_.Set(kRoom, rooms_[index][kRoomName]).Set(kSipNumber, rooms_[index][kNumber]);
  if (confirm_) confirm_->SetEnabled(true);
  SetItemState(ListOf(Column::kRooms)->GetVisibleItem(index), true, true);
  SetCurrentFocusList(Column::kRooms);
}

// A room may come before any building was chosen, as when the model lists a whole city's rooms.
void SipRoomChooseView::SelectFirstBuildingIfNone() {
  // An index of -1 means that no building is selected. If the user clicks room 3 in that state,
  // building 0 is marked grey and room 3 then becomes the blue row.
  if (SelectedOf(Column::kBuildings) != -1 || !ListOf(Column::kBuildings)) return;
  // Works because the selection event runs inside SetSelectedIndex, between the two writes of the
  // flag.
  programmatic_ = true;
  ListOf(Column::kBuildings)->SetSelectedIndex(0);
  programmatic_ = false;
}

void SipRoomChooseView::SetCurrentFocusList(Column column) {
  // The new column is stored first and the old list's row is then repainted as selected but
  // unfocused. Going from city 2 to a room, focused_ becomes kRooms and row 2 of the cities turns
  // from blue to grey.
  const Column previous = std::exchange(focused_, column);
  if (previous == column || previous == Column::kNone) return;
  IHVFrame* row =
      ListOf(previous) ? ListOf(previous)->GetVisibleItem(SelectedOf(previous)) : nullptr;
  // The previous list may have no selection, or its selected row may be out of sight.
  // BuildListItem reads focused_, so a row built later gets the right colour anyway.
  if (!row) {
    ORVANE_LOG(Error) << "an error occurred.";
    return;
  }
  SetItemState(row, true, false);
}

void SipRoomChooseView::OnConfirmButtonClick() {
  const int index = SelectedOf(Column::kRooms);
  // Catches -1, no room selected, as well as an index beyond the present rooms.
  if (index < 0 || index >= static_cast<int>(rooms_.size())) {
    ORVANE_LOG(Error) << "index < 0";
    return;
  }
  // Filled before Dispose, because both DoModal and OnFrameDestoryed read it as the window goes.
  // SipInviteView::ChooseRoom looks the values up under these two keys.
  result_ = Variant::Object(
      {{kRoom, rooms_[index].GetStr(kRoomName)}, {kSipNumber, rooms_[index].GetStr(kNumber)}});
  Dispose();
}

int SipRoomChooseView::ItemCount(Column column) const {
  switch (column) {
    case Column::kCities:
      return static_cast<int>(cities_.size());
    case Column::kBuildings:
      return static_cast<int>(buildings_.size());
    case Column::kRooms:
      return static_cast<int>(rooms_.size());
    case Column::kNone:
      break;
  }
  // With a count of 0 for kNone, the range checks of the callers reject every index.
  return 0;
}

ATL::CComPtr<IHVFrame> SipRoomChooseView::BuildListItem(Column column,
                                                        const uikit::ItemRequest& request) {
  if (request.index < 0 || request.index >= ItemCount(column)) return nullptr;
  const hv::Ref<IHVFrame> row = request.ReuseOrLoad(kRowSkin);
  // For measuring, the bare row is enough; neither state nor text is set.
  if (!row || request.measuring) return row.Get();
  // A city or building is a plain string, but a room is an object: the list shows its kRoomId,
  // while kRoomName and kNumber go into the result.
  const std::wstring text = column == Column::kCities      ? cities_[request.index].AsWStr()
                            : column == Column::kBuildings ? buildings_[request.index].AsWStr()
                                                           : rooms_[request.index].GetWStr(kRoomId);
  const bool selected = SelectedOf(column) == request.index;
  SetItemState(row, selected, selected && focused_ == column);
  const auto title = FindChild<IHVStatic>(row, L"title");
  if (!title) return row.Get();
  title->SetText(text);
  const int width = title->GetWidth();
  // The tooltip appears only for text that does not fit: 150 wide in a title of 120 gets it, 100
  // does not. A title with no width yet gets none, and the empty string clears what a reused row
  // had.
  const bool cut = width > 0 && hv::helper::CalcTextSize(title->GetFont(), text).cx > width;
  title->SetToolTip(cut ? text : std::wstring());
  return row.Get();
}
