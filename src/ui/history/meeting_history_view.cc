/*
 * The window draws the list its model publishes and sends the user's actions back, without
 * changing a row itself. A publication enters through OnMeetingListChanged, which settles edit
 * mode, replaces rows_ and lets UpdateContent choose between the list and the panels for an empty
 * one. The list then pulls its rows from rows_ through the adapter, and GetItemFrame fills a frame
 * of the class that suits the row. Pointer and keyboard events return through OnListEvent, which
 * sorts them by event and row type. Inside the view a row is a position in rows_; towards the
 * model it is the kItemIndex it carries.
 */
#include "ui/history/meeting_history_view.h"

#include <algorithm>
#include <initializer_list>

#include "contract/pages.h"
#include "contract/theme.h"
#include "hv/theme.h"
#include "pages/controller_manager.h"
#include "ui/controller/page_route.h"
#include "ui/controller/view_controller.h"
#include "uikit/helper/hv_helper_func.h"

using namespace contract::meeting_history;
using history::ItemAction;

namespace {

namespace list_event = uikit::list_event;
using framework::Variant;

// Shows and raises the window, and closes it with the detail page that belongs to it.
using MeetingHistoryController = ViewController<MeetingHistoryView, kModelId>;
const PageRoute<MeetingHistoryController> kRoute(contract::page::kMeetingHistory);

// The search box takes 48 from the list when it shows: 80 against 32. The split line moves by the
// same amount and stays one above the list, at 79 or 31, so the two pairs must change together.
constexpr int kListTop = 80;
constexpr int kListTopWithoutSearch = 32;
constexpr int kListBottom = 65;
constexpr int kLoadingMoreHeight = 40;
constexpr int kSplitLineTop = 79;
constexpr int kSplitLineTopWithoutSearch = 31;

// A type other than day or guide counts as a meeting, so callers have just three cases to handle.
// The lookup's fallback is kDay.
ItemType TypeOf(const Variant& row) {
  const auto type = row.GetEnum<ItemType>(kItemType, ItemType::kDay);
  return type == ItemType::kDay || type == ItemType::kGuide ? type : ItemType::kMeeting;
}

// Reads the margin first and writes it back with one side changed, so the other three sides keep
// what the skin gave them. A null frame is skipped.
void SetTopMargin(IHVFrame* frame, int top) {
  if (!frame) return;
  hv::Insets margin = frame->GetMargin();
  margin.top = top;
  frame->SetMargin(margin);
}

ATL::CComPtr<IHVDrawing> ThemeBackground(const char* colour) {
  return hv::helper::CreateColorBackground(hv::theme::GetColor(colour));
}

// Every part is set on each fill, because a reused frame still carries the values of the row it
// showed before.
void FillDayRow(IMeetingHistoryItemSplit& item, const Variant& row, bool is_edit) {
  item.SetDate(row.GetWStr(kMeetingDate));
  item.SetYear(row.GetWStr(kMeetingYear));
  item.SetCheckBoxVisible(is_edit);
  item.SetSelectState(row.GetInt32(kItemSelected));
  item.SetEditLayout(is_edit);
}

// The two texts are told apart by position alone: entry 0 goes to the left, entry 1 to the right.
void FillGuideRow(IMeetingHistoryItemGuid& item, const Variant& row) {
  const Variant& texts = row[kGuidContent];
  item.SetLeftText(history::WithoutTrailingBlank(texts[0].GetWStr(kText)));
  item.SetRightText(texts[1].GetWStr(kText));
}

// A row without a menu keeps its buttons as they were.
void ApplyItemMenu(IMeetingHistoryItem& item, const Variant& row, bool show) {
  const Variant& menu = row[kItemMenu];
  if (!menu.IsArray()) return;
  item.SetMenuVisible(MenuId::kDelete, show);
  item.SetMenuVisible(MenuId::kDetail, show);
  // Titles are matched by id, so the order of the entries does not matter, and they are set even
  // while the buttons are being hidden.
  for (const Variant& entry : menu.AsArray()) {
    item.SetMenuTitle(entry.GetEnum<MenuId>(kId), entry.GetWStr(kTitle));
  }
}

void FillMeetingRow(IMeetingHistoryItem& item, const Variant& row, bool is_edit, bool chosen) {
  item.SetMeetingCode(row.GetWStr(kMeetingCode));
  item.SetMeetingType(row.GetWStr(kMeetingTypeText), row.GetBool(kMeetingTypeVisible));
  item.SetSubject(row.GetWStr(kMeetingSubject));
  item.SetBeginTime(row.GetWStr(kJoinTime));
  item.SetInitiator(row.GetWStr(kMeetingCreator));
  item.SetCheckBoxVisible(is_edit);
  item.SetEditLayout(is_edit);
  item.SetCheckState(row.GetInt32(kItemSelected));
  item.SetLineType(row.GetInt32(kLineType));
  // The buttons belong to the chosen row outside edit mode; in edit mode the tick takes over.
  ApplyItemMenu(item, row, /*show=*/chosen && !is_edit);
}

// Names a row to the model by the index the row carries, which need not be its position in rows_.
Variant IndexOf(const Variant& row) {
  return Variant::Object({{kItemIndex, row.GetInt32(kItemIndex)}});
}

}  // namespace

namespace history {

// Gives top 80 and bottom 65 with the search box, 32 and 65 without it. Only these two sides are
// meant: LayoutList copies them and leaves left and right alone.
hv::Insets ListMargins(bool search_visible) {
  return {.top = search_visible ? kListTop : kListTopWithoutSearch, .bottom = kListBottom};
}

// Removes one plain space at most: a text ending in two keeps the first. An empty text comes back
// empty.
std::wstring WithoutTrailingBlank(std::wstring text) {
  if (!text.empty() && text.back() == L' ') text.pop_back();
  return text;
}

}  // namespace history

// False comes back without a window, and also when the window is already visible. In the second
// case it is only raised: `params` is not applied and the keyboard stays where the user had it.
bool MeetingHistoryView::Show(const Variant& params) {
  if (!window()) return false;
  if (window()->IsVisible()) {
    window()->BringToTop();
    return false;
  }
  const bool over = HVUIView::Show(params);
  // The keyboard starts in the search box, above the rows.
  if (search_ && search_visible_) search_->Focus();
  return over;
}

void MeetingHistoryView::SubscribeProperties(Model* model) {
  Subscribe(model, Property::kMeetingList, &MeetingHistoryView::OnMeetingListChanged);
  Subscribe(model, Property::kTexts, &MeetingHistoryView::OnTextsChanged);
  Subscribe(model, Property::kSearchVisible, &MeetingHistoryView::OnSearchVisibleChanged);
  Subscribe(model, Property::kSearchLoading, &MeetingHistoryView::OnSearchLoadingChanged);
}

hv::Ref<IHVFrame> MeetingHistoryView::BuildFrame(IHVFrame* host, const Variant& /*params*/) {
  if (!CreateMainWnd(L"platformxtml:HistoryWnd.xml|MeetingHistoryWnd", host)) return nullptr;
  history_frame_ = Find(L"MeetingHistoryFrame");
  system_buttons_ = Find(L"sysButton");
  // Before the list, as it is above it: Tab goes in that order.
  if (!search_) {
    // Made only while there is none. OnDeactivate empties search_, after which a later build makes
    // a new box.
    search_ = MakeChild<MeetingHistorySearchView>(contract::meeting_history_search::kModelId,
                                                  history_frame_);
  }
  constexpr std::wstring_view kPanels[] = {L"platformxtml:HistoryWnd.xml|NoHistoryDataPanel",
                                           L"platformxtml:HistoryWnd.xml|NoSearchHistoryDataPanel",
                                           L"platformxtml:HistoryWnd.xml|SearchLoadingPanel"};
  // Paired with kPanels by position: the skin at index i fills the field at index i, so both
  // arrays need the same order and length. The panels start hidden, and the model's properties
  // decide which one shows.
  hv::Ref<IHVFrame>* const panels[] = {&no_data_panel_, &no_search_result_panel_,
                                       &search_loading_panel_};
  for (size_t i = 0; i < std::size(kPanels); ++i) {
    *panels[i] = CreateByXtml<IHVFrame>(kPanels[i], history_frame_);
    (*panels[i])->SetHidden(true);
  }
  list_frame_ = CreateByXtml<IHVFrame>(L"platformxtml:HistoryWnd.xml|MeetingHistoryListFrame",
                                       history_frame_);
  loading_more_ = FindChildFrame(list_frame_, L"LoadingMoreFrame");

  list_ = CreateElement<COVListView>(list_frame_).Get();
  list_->SetName(L"MeetingHistoryListView");
  list_->SetFillParent();
  hv::Ref<IHVFrame>(list_->GetScrollBar(hv::Axis::kVertical))->SetStyle(L"vertscrollbar");
  // The adapter is safe to ask before the first publication: rows_ is no array yet, so
  // GetItemCount answers 0.
  list_->SetAdapter(adapter_);
  list_->ReachByKeyboard();
  // Both calls need list_ and list_frame_ to exist. They take is_edit_ and search_visible_ as they
  // stand, so the first layout agrees with the state already held.
  ApplyRowBackgrounds();
  LayoutList();

  operation_frame_ =
      CreateByXtml<IHVFrame>(L"platformxtml:HistoryWnd.xml|OperationFrame", history_frame_);
  // The bar has nothing to act on until a list with rows arrives; UpdateContent shows it then.
  operation_frame_->SetHidden(true);
  manage_button_ = FindChildButton(operation_frame_, L"ManagerBtn");
  delete_all_button_ = FindChildButton(operation_frame_, L"DeleteAllBtn");
  cancel_button_ = FindChildButton(operation_frame_, L"CancelBtn");
  delete_button_ = FindChildButton(operation_frame_, L"DeleteBtn");

  return root_frame();
}

void MeetingHistoryView::OnActivate() {
  events_.AddEventHandler(list_, list_event::kFirst, list_event::kLast,
                          &MeetingHistoryView::OnListEvent);
  list_->OnDataSetChanged(/*reset=*/true);
  // While the list is not visible, Down does nothing and the keyboard stays in the box.
  search_->OnDown([this] {
    if (list_->IsVisible()) list_->FocusItems();
  });
  // Delete is disabled until a row is ticked: the keyboard goes to the rows, to tick them.
  OnClick(manage_button_.Get(), [this] {
    // The buttons change at once, but is_edit_ waits for the model's next list, where
    // UpdateEditMode sets the buttons again from the published state. The rows therefore keep
    // their look until that answer comes.
    SetEditButtons(true);
    list_->FocusItems();
    SendDoAction(Action::kToggleEdit);
  });
  OnClick(cancel_button_.Get(), [this] {
    SetEditButtons(false);
    SendDoAction(Action::kToggleEdit);
  });
  // Neither delete touches the buttons or rows_ here: what is left, and whether editing goes on,
  // comes with the model's next list.
  OnClick(delete_button_.Get(), [this] { SendDoAction(Action::kDelete); });
  OnClick(delete_all_button_.Get(), [this] { SendDoAction(Action::kDeleteAll); });
  // The link on the empty panel reports 0 as its origin; a guide row reports the kGuidFrom of its
  // own row.
  OnClick(FindChildButton(no_data_panel_, L"GuidLeftText").Get(),
          [this] { SendDoAction(Action::kGuide, Variant::Object({{kGuidFrom, 0}})); });
}

// The meeting's detail belongs to this window, and goes with it.
void MeetingHistoryView::OnDeactivate() {
  // With no rows GetItemCount answers 0, so a late question from the list finds nothing to read.
  rows_ = {};
  CallPage(contract::page::kMeetingDetail, contract::command::kClose);
  if (search_) search_->Dispose();
  search_.reset();
}

void MeetingHistoryView::OnMeetingListChanged(const Variant& list) {
  has_more_ = list.GetBool(kHasMore);
  state_ = list.GetEnum<ListState>(kState, ListState::kAll);
  // Kept before UpdateEditMode overwrites is_edit_, since the choice of restart_ below needs the
  // mode that the old rows were shown in.
  const bool was_editing = is_edit_;
  UpdateEditMode(list);
  const bool has_rows = !list.GetBool(kNoItem);
  if (has_rows) {
    const Variant& rows = list[kMeetingList];
    // Another search, or the end of one, shows its rows from the first; a further page, and the
    // rows left when editing ends with a delete, keep the place that the user scrolled to.
    restart_ = !was_editing && !Continues(rows_, rows);
    // Replaced only after Continues has compared the old rows with the new. With 20 rows shown, a
    // list of 40 that begins with them keeps the place; 17 rows left by a delete in edit mode keep
    // it too, because was_editing is true; a different search outside edit mode starts at the top.
    rows_ = rows;
  } else {
    // Empty rows also make Continues false, so the next list with rows starts at the top, unless
    // edit mode was on.
    rows_ = {};
    const bool searched = IsSearchResult();
    const auto panel = searched ? no_search_result_panel_ : no_data_panel_;
    SetChildStaticText(panel, searched ? L"No_Data_Search" : L"No_Data", list.GetStr(kNoItemText));
    if (!searched) UpdateNoDataGuide(list[kGuidContent]);
  }
  UpdateContent(has_rows);
}

void MeetingHistoryView::UpdateEditMode(const Variant& list) {
  is_edit_ = list.GetBool(kIsEdit);
  SetEditButtons(is_edit_);
  // The count-dependent text and state of Delete matter only while the button shows, so they are
  // read in edit mode alone.
  if (is_edit_) {
    delete_button_->SetEnabled(list.GetBool(kDeleteEnable));
    delete_button_->SetText(list.GetWStr(kDeleteText));
  }
  ApplyRowBackgrounds();
}

// The keyboard stays on the bar: on Manage when the buttons of edit mode that had it go.
void MeetingHistoryView::SetEditButtons(bool editing) {
  // Asked before any button is hidden, while the focus is still where the user left it.
  const bool bar_had_focus = std::ranges::any_of(
      std::initializer_list<IHVButton*>{delete_all_button_, delete_button_, cancel_button_},
      [](IHVButton* button) { return button->HasFocus(); });
  manage_button_->SetHidden(editing);
  for (const auto& button : {delete_all_button_, delete_button_, cancel_button_}) {
    button->SetHidden(!editing);
  }
  // Runs after Manage is shown again, so that it can take the focus. On the way into edit mode the
  // handler of Manage moves the keyboard to the rows instead.
  if (!editing && bar_had_focus) manage_button_->SetFocus();
  // Escape leaves edit mode, as Cancel does; only outside it does Escape close the window.
  cancel_button_->SetCancelsByEscape(editing);
  if (system_buttons_) system_buttons_->SetCancelsByEscape(!editing);
}

// In edit mode a row shows its ticks, not the pointer. The row that the keyboard chose is marked
// in both.
void MeetingHistoryView::ApplyRowBackgrounds() {
  // Depends on is_edit_, so it has to run again whenever the mode changes; UpdateEditMode sees to
  // that.
  const auto hover = ThemeBackground(contract::theme::kRowHover);
  list_->SetItemBackgrounds(nullptr, is_edit_ ? nullptr : hover, hover);
}

void MeetingHistoryView::UpdateNoDataGuide(const Variant& guide) {
  SetChildStaticText(no_data_panel_, L"GuidLeftText", guide[0].GetStr(kText));
  SetChildStaticText(no_data_panel_, L"GuidRightText", guide[1].GetStr(kText));
}

// Both conditions count: once the box is emptied, the list is treated as the full history even if
// the last published state was still a search.
bool MeetingHistoryView::IsSearchResult() const {
  return state_ == ListState::kSearchResult && search_ && search_->HasSearchText();
}

// Without rows, a search shows its own panel on the kSurface colour, while an empty history shows
// the no-data panel on kPanel and loses the operation bar. With rows both panels go and the list
// shows.
void MeetingHistoryView::UpdateContent(bool has_rows) {
  list_frame_->SetHidden(!has_rows);
  // A new list ends the wait for a further page, so the strip goes and the list gets its 40 back
  // before it is refreshed.
  ShowLoadingMore(false);
  const bool searched = IsSearchResult();
  // The operation bar is left as it was during a search, so a search that finds nothing does not
  // take it away.
  if (searched) {
    no_search_result_panel_->SetHidden(has_rows);
    no_data_panel_->SetHidden(true);
  } else {
    no_data_panel_->SetHidden(has_rows);
    operation_frame_->SetHidden(!has_rows);
    no_search_result_panel_->SetHidden(true);
  }
  const bool blank = !has_rows && !searched;
  root_frame()->SetBackground(
      ThemeBackground(blank ? contract::theme::kPanel : contract::theme::kSurface));
  if (has_rows) list_->OnDataSetChanged(/*reset=*/restart_);
}

// True when `next` begins with the rows of `shown`, as the next page does.
bool MeetingHistoryView::Continues(const Variant& shown, const Variant& next) {
  // Compares only the first and last of the old rows, which costs the same for any length. With 20
  // shown and 50 new, rows 0 and 19 must match. The test for 0 comes first because `count - 1`
  // would wrap around on an empty list.
  const size_t count = shown.size();
  return count != 0 && next.size() >= count && next[0] == shown[0] &&
         next[count - 1] == shown[count - 1];
}

// The flag makes the margin change once per turn: a bottom of 0 becomes 40, stays 40 on a second
// show, and returns to 0 on hiding. The result says whether the strip exists, not whether anything
// changed.
bool MeetingHistoryView::ShowLoadingMore(bool show) {
  if (!loading_more_) return false;
  hv::Insets margin = list_->GetMargin();
  if (show && !loading_more_shown_) {
    margin.bottom += kLoadingMoreHeight;
    loading_more_shown_ = true;
    list_->SetMargin(margin);
  } else if (!show && loading_more_shown_) {
    margin.bottom -= kLoadingMoreHeight;
    loading_more_shown_ = false;
    list_->SetMargin(margin);
  }
  loading_more_->SetHidden(!show);
  return true;
}

void MeetingHistoryView::LayoutList() {
  const hv::Insets wanted = history::ListMargins(search_visible_);
  hv::Insets margin = list_frame_->GetMargin();
  margin.top = wanted.top;
  margin.bottom = wanted.bottom;
  list_frame_->SetMargin(margin);
}

void MeetingHistoryView::OnTextsChanged(const Variant& texts) {
  SetChildStaticText(root_frame(), L"title", texts.GetStr(kViewTitle));
  window()->SetTitle(texts.GetWStr(kViewTitle));
  manage_button_->SetText(texts.GetWStr(kManageTitle));
  delete_all_button_->SetText(texts.GetWStr(kClearAllTitle));
  cancel_button_->SetText(texts.GetWStr(kCancelTitle));
  // This is the plain title. In edit mode the next published list replaces it with its own
  // kDeleteText.
  delete_button_->SetText(texts.GetWStr(kDeleteTitle));
}

// The box counts as visible when the property does not say. The split line, the empty panel and
// the list all move here, so that none keeps the other layout.
void MeetingHistoryView::OnSearchVisibleChanged(const Variant& search) {
  search_visible_ = search.GetBool(kVisible, true);
  if (search_) search_->SetHidden(!search_visible_);
  SetTopMargin(FindChildFrame(history_frame_, L"SplitLine"),
               search_visible_ ? kSplitLineTop : kSplitLineTopWithoutSearch);
  SetTopMargin(no_data_panel_, history::ListMargins(search_visible_).top);
  LayoutList();
}

void MeetingHistoryView::OnSearchLoadingChanged(const Variant& loading) {
  search_loading_panel_->SetHidden(!loading.AsBool());
}

int MeetingHistoryView::GetItemCount() const {
  return rows_.IsArray() ? static_cast<int>(rows_.size()) : 0;
}

// In edit mode a day's row ticks the day, and the keyboard stops there too.
bool MeetingHistoryView::IsTrueItem(int index) const {
  // Outside edit mode only meetings can be chosen; in it days can as well. A guide row never can.
  if (index < 0 || index >= GetItemCount()) return false;
  const ItemType type = TypeOf(rows_[index]);
  return type == ItemType::kMeeting || (is_edit_ && type == ItemType::kDay);
}

// Takes the type from TypeOf, as GetItemFrame does, so the reported type and the class of the
// frame agree. An index outside the rows answers kDay.
int MeetingHistoryView::GetItemType(int index) const {
  if (index < 0 || index >= GetItemCount()) return static_cast<int>(ItemType::kDay);
  return static_cast<int>(TypeOf(rows_[index]));
}

// A request that only measures gets a frame without content. Otherwise the frame is filled
// completely from the row, and a meeting asks the list whether it is chosen, so its buttons return
// when it scrolls back into view.
ATL::CComPtr<IHVFrame> MeetingHistoryView::GetItemFrame(const uikit::ItemRequest& request) {
  if (request.index < 0 || request.index >= GetItemCount()) return nullptr;
  const Variant& row = rows_[request.index];
  switch (TypeOf(row)) {
    case ItemType::kDay: {
      const auto item = request.ReuseOrCreate<CMeetingHistoryItemSplit>();
      if (item && !request.measuring) FillDayRow(*item, row, is_edit_);
      return item;
    }
    case ItemType::kGuide: {
      const auto item = request.ReuseOrCreate<CMeetingHistoryItemGuid>();
      if (item && !request.measuring) FillGuideRow(*item, row);
      return item;
    }
    case ItemType::kMeeting:
      break;
  }
  const auto item = request.ReuseOrCreate<CMeetingHistoryItem>();
  if (item && !request.measuring) {
    FillMeetingRow(*item, row, is_edit_, list_->IsItemSelected(request.index));
  }
  return item;
}

void MeetingHistoryView::OnListEvent(int event, IHVFrame* /*sender*/, IZRData* data) {
  if (event == list_event::kBottomReached) {
    // The order matters: without more rows the strip stays hidden, and without a strip no further
    // page is asked for.
    if (has_more_ && ShowLoadingMore(true)) SendDoAction(Action::kLoadMore);
    return;
  }
  // The list selects the row under a press as its button comes up, before it tells kLeftUp.
  if (event == list_event::kLeftDown) pressing_ = true;
  // Both updates come before the index is tested, so a release outside the rows still ends the
  // press.
  if (event == list_event::kLeftUp) pressing_ = false;
  const int index = uikit::ItemIndexOf(data);
  // The event's index is checked against the current rows, which may be fewer than when the list
  // was drawn.
  if (index == uikit::kNoItem || index >= GetItemCount()) return;
  IHVFrame* const frame = list_->GetVisibleItem(index);
  const Variant& row = rows_[index];
  const ItemType type = TypeOf(row);
  const auto meeting = ATL::QueryAs<IMeetingHistoryItem>(frame);
  // The frame must be of the class that the row's type calls for; an event where the two disagree
  // is dropped. From here on `meeting` is null exactly for day and guide rows.
  if (type == ItemType::kMeeting && !meeting) return;
  if (type == ItemType::kDay && !ATL::QueryAs<IMeetingHistoryItemSplit>(frame)) return;
  if (type == ItemType::kGuide && !ATL::QueryAs<IMeetingHistoryItemGuid>(frame)) return;

  switch (event) {
    case list_event::kClick:
      list_->SetSelectedIndex(uikit::kNoItem);
      return;
    case list_event::kItemSelected:
      // The keyboard chooses a row and shows its buttons; a click leaves no choice behind.
      if (!pressing_) {
        if (meeting) ApplyItemMenu(*meeting, row, /*show=*/!is_edit_);
        return;
      }
      // Reached when a press made the choice. In edit mode one click thus runs: kLeftDown sets
      // pressing_, kItemSelected clears the choice and toggles the row, kLeftUp ends the press.
      list_->SetSelectedIndex(uikit::kNoItem);
      if (is_edit_) OnRowAction(row, ItemAction::kToggle);
      return;
    case list_event::kItemDeselected:
      // The row under the pointer keeps its buttons when the keyboard moves on; kItemLeft hides
      // them later.
      if (meeting && index != pointed_row_) ApplyItemMenu(*meeting, row, /*show=*/false);
      return;
    case list_event::kInvoked:
      return OnRowInvoked(row, uikit::KeyOf(data));
    case list_event::kItemEvent:
      // The link of a guide row works in both modes, the buttons of other rows only outside edit
      // mode.
      if (type == ItemType::kGuide || !is_edit_) OnRowOwnEvent(index, data);
      return;
  }
  if (meeting) OnMeetingRowEvent(event, index, meeting);
}

void MeetingHistoryView::OnMeetingRowEvent(int event, int index, IMeetingHistoryItem* item) {
  const Variant& row = rows_[index];
  switch (event) {
    case list_event::kLeftDown:
      if (!is_edit_) item->SetBackground(ThemeBackground(contract::theme::kRowPressed));
      return;
    case list_event::kLeftUp:
      // The button has come up over the row, so it goes back to the hover colour, not to a plain
      // one.
      if (!is_edit_) item->SetBackground(ThemeBackground(contract::theme::kRowHover));
      return;
    case list_event::kDoubleClick:
      if (!is_edit_) SendAction(Action::kOpenRow, IndexOf(row));
      return;
    case list_event::kItemEntered:
      // Noted in edit mode too, although no buttons show then, because kItemDeselected relies on
      // it.
      pointed_row_ = index;
      return ApplyItemMenu(*item, row, /*show=*/!is_edit_);
    case list_event::kItemLeft:
      pointed_row_ = uikit::kNoItem;
      // The row that the keyboard chose keeps its buttons after the pointer has gone.
      return ApplyItemMenu(*item, row, /*show=*/!is_edit_ && list_->IsItemSelected(index));
  }
}

// Enter opens the chosen meeting's detail, as a double click does; in edit mode Enter and Space
// tick the chosen row.
void MeetingHistoryView::OnRowInvoked(const Variant& row, UINT key) {
  // The key is not looked at in edit mode: whatever invokes a row ticks it, a day as well as a
  // meeting. Outside it only Enter on a meeting does anything.
  if (is_edit_) return OnRowAction(row, ItemAction::kToggle);
  if (key == VK_RETURN && TypeOf(row) == ItemType::kMeeting) {
    SendAction(Action::kOpenRow, IndexOf(row));
  }
}

void MeetingHistoryView::OnRowOwnEvent(int index, IZRData* data) {
  // Other native events of the row's frame pass through here too; only the rows' own event, with
  // its data present, goes on.
  if (data->GetInt(uikit::item_key::kNativeId) != history::kItemEvent) return;
  IZRData* const event = data->GetData(uikit::item_key::kNativeData);
  if (!event) return;
  const Variant& row = rows_[index];
  const auto action = static_cast<ItemAction>(event->GetInt(history::kItemActionKey));
  if (action == ItemAction::kGuide) {
    return SendDoAction(Action::kGuide, Variant::Object({{kGuidFrom, row.GetInt32(kGuidFrom)}}));
  }
  OnRowAction(row, action);
}

void MeetingHistoryView::OnRowAction(const Variant& row, ItemAction action) {
  // The index is copied out of the row before anything is sent, so the action does not depend on
  // rows_ staying the same.
  Variant argument = IndexOf(row);
  switch (action) {
    case ItemAction::kDetail:
    case ItemAction::kDelete:
      // Detail and delete share one action, and kId tells them apart by the ItemAction number. An
      // unlisted number matches no case and sends nothing.
      argument.Set(kId, static_cast<int>(action));
      return SendDoAction(Action::kRowMenu, argument);
    case ItemAction::kToggle:
      return SendDoAction(Action::kToggleRow, argument);
    case ItemAction::kGuide:
      return;
  }
}
