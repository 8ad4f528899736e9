/*
 * Shows one recurring meeting with its dates, and passes each choice to the model as an action.
 * The model answers through properties: texts and dates are drawn as they come, the kMoreMenu
 * entries wait in menu_entries_ until a row's menu is built, and kNavigate makes OnSchemeChanged
 * open another page. Row events reach OnListEvent, which sends an action or leads to OnItemAction.
 * modify_from_ remembers whether the series or a single date is being changed, so it must be set
 * before the action that may lead to the schedule page.
 */
#include "ui/schedule/period/peroid_meeting_info_view.h"

#include <vector>

#include "contract/pages.h"
#include "contract/theme.h"
#include "hv/theme.h"
#include "pages/controller_manager.h"
#include "ui/controller/page_route.h"
#include "uikit/helper/hv_helper_func.h"
#include "util/app_text.h"
#include "util/log.h"

using namespace contract::period_meeting;

namespace {

namespace list_event = uikit::list_event;
namespace page = contract::page;
using contract::param::kFromWhere;
using contract::param::kParentFrame;
using framework::Variant;

const PageRoute<PeroidMeetingInfoController> kRoute(page::kPeriodMeetingList);

constexpr wchar_t kWindowSkin[] = L"platformxtml:PeroidMeetingInfoWnd.xml|PeriodMeetingInfoWnd";
constexpr wchar_t kListName[] = L"peroidlistview";

// The menu action id of each command that a menu entry may carry.
constexpr struct {
  Command command;
  int menu_action_id;
} kMenuActions[] = {
    {Command::kJoin, 2},   {Command::kDetails, 3},   {Command::kModify, 4},
    {Command::kCancel, 5}, {Command::kJoinAlias, 2},
};

bool IsHeader(const Variant& entry) { return entry.GetInt32(kType) == kHeaderRow; }

void FillItem(IPeroidMeetingItem& row, const Variant& entry, bool show_more) {
  row.SetDate(entry.GetWStr(kDateText));
  row.SetWeekDay(entry.GetWStr(kWeekDateText));
  row.SetTime(entry.GetWStr(kTimeText));
  row.SetState(entry.GetWStr(kStateText));
  // A recycled row may have shown another date's colour.
  const std::wstring color = entry.GetWStr(kStateTextColor);
  if (color.empty()) {
    row.ResetStateTextColor();
  } else {
    row.SetStateTextColor(util::app::ColorFromString(color, L"#ffffff"));
  }
  row.ShowMoreButton(show_more);
}

}  // namespace

namespace period_meeting {

// The id travels through the menu and back. For example kModify gives 4, the menu item is named
// "4", its choice reports 4, and CommandOf turns that into kModify again.
int MenuActionIdOf(Command command) {
  for (const auto& [known, id] : kMenuActions) {
    if (known == command) return id;
  }
  return 0;
}

// The first match wins, so the order of kMenuActions matters: kJoin and kJoinAlias share id 2, and
// 2 comes back as kJoin because that entry stands first.
std::optional<Command> CommandOf(int menu_action_id) {
  for (const auto& [command, id] : kMenuActions) {
    if (id == menu_action_id) return command;
  }
  return std::nullopt;
}

}  // namespace period_meeting

bool PeroidMeetingInfoView::Show(const Variant& params) {
  if (!window()) {
    ORVANE_LOG(Error) << "window is null!";
    return false;
  }
  SendAction(Action::kOpen, params[kMeetingInfo]);
  return HVUIView::Show(params);
}

void PeroidMeetingInfoView::Hide() {
  if (const auto own = window()) own->Show(SW_HIDE);
}

void PeroidMeetingInfoView::SubscribeProperties(Model* model) {
  Subscribe(model, Property::kButtonTexts, &PeroidMeetingInfoView::OnButtonTextChanged);
  Subscribe(model, Property::kSeriesInfo, &PeroidMeetingInfoView::OnMeetingInfoChanged);
  Subscribe(model, Property::kDates, &PeroidMeetingInfoView::OnPeriodListChanged);
  Subscribe(model, Property::kMoreMenu, &PeroidMeetingInfoView::OnMoreMenuChanged);
  Subscribe(model, Property::kNavigate, &PeroidMeetingInfoView::OnSchemeChanged);
  Subscribe(model, Property::kTitle, &PeroidMeetingInfoView::OnTitleChanged);
}

hv::Ref<IHVFrame> PeroidMeetingInfoView::BuildFrame(IHVFrame* host, const Variant& /*params*/) {
  if (!CreateMainWnd(kWindowSkin, host)) {
    ORVANE_LOG(Error) << "create the chat_panel failed";
    return nullptr;
  }
  list_frame_ = Find(L"listframe");
  list_ = CreateElement<COVListView>(list_frame_).Get();
  list_->SetName(kListName);
  list_->SetFillParent();
  hv::Ref<IHVFrame>(list_->GetScrollBar(hv::Axis::kVertical))->SetStyle(L"vertscrollbar");
  list_->SetAdapter(adapter_);
  // As home's list: the row under the pointer is lit.
  list_->HighlightItems();
  list_->ReachByKeyboard();
  list_->SetBackground(
      hv::helper::CreateColorBackground(hv::theme::GetColor(contract::theme::kPanel)));
  return root_frame();
}

void PeroidMeetingInfoView::OnActivate() {
  // One handler takes the whole range of list events, and OnListEvent tells them apart by id. It
  // needs list_, which BuildFrame has made by then.
  events_.AddEventHandler(list_, list_event::kFirst, list_event::kLast,
                          &PeroidMeetingInfoView::OnListEvent);
  OnClick(L"JoinButton", &PeroidMeetingInfoView::OnJoinButtonClick);
  OnClick(L"ModifyButton", &PeroidMeetingInfoView::OnModifyButtonClick);
  OnClick(L"CancelButton", &PeroidMeetingInfoView::OnCancelButtonClick);
  list_->OnDataSetChanged(/*reset=*/true);
}

void PeroidMeetingInfoView::OnButtonTextChanged(const Variant& texts) {
  if (texts.IsNull()) return;
  Find<IHVButton>(L"JoinButton")->SetText(texts.GetWStr(kJoinButtonText));
  Find<IHVButton>(L"ModifyButton")->SetText(texts.GetWStr(kModifyButtonText));
  Find<IHVButton>(L"CancelButton")->SetText(texts.GetWStr(kCancelButtonText));
}

void PeroidMeetingInfoView::OnMeetingInfoChanged(const Variant& info) {
  if (info.IsNull()) return;
  const auto title = Find<IHVStatic>(L"MeetingTitle");
  title->SetText(info.GetWStr(kSubject));
  title->SetToolTip(info.GetWStr(kSubject));
  Find<IHVStatic>(L"MeetingInfo")->SetText(info.GetWStr(kRecurringRuleText));
  Find<IHVStatic>(L"MeetingInfoRepeat")->SetText(info.GetWStr(kUntilRuleText));
  Find(L"ModifyButton")->SetHidden(info.GetBool(kModifyButtonHidden));
  Find(L"CancelButton")->SetHidden(info.GetBool(kCancelButtonHidden));
}

// The next list ends a wait for it at the end of the list.
void PeroidMeetingInfoView::OnPeriodListChanged(const Variant& list) {
  if (list.IsNull()) return;
  // Null was turned away above and leaves the dates and the loading panel as they were; any other
  // value that is not an array empties the list.
  dates_ = list.IsArray() ? list : Variant::Array();
  ShowLoadingPanel(false);
  list_->OnDataSetChanged(/*reset=*/false);
}

void PeroidMeetingInfoView::OnMoreMenuChanged(const Variant& entries) {
  if (entries.IsNull()) return;
  menu_entries_ = entries;
}

// The scheme chooses the page. kMeetingInfo and kSchedule both open the schedule page and differ
// in their params; kInMeeting opens its own page. kJoin returns before the window test, so it does
// not hide this window. A scheme that matches none of these opens nothing.
void PeroidMeetingInfoView::OnSchemeChanged(const Variant& request) {
  const std::string scheme = request.GetStr(kScheme);
  const Variant& item = request[kMeetingItem];
  if (scheme == page::kJoin) {
    return CallPage(page::kJoin, contract::command::kShow,
                    Variant::Object({{kMeetingItem, item},
                                     {kMeetingId, item[kMeetingId]},
                                     {kFromWhere, page::kPeriodMeetingList}}));
  }
  // The schedule window that opened this one, from its card, owns it, and an owned window always
  // lies over its owner: one that now shows a form or another card would stay covered by it.
  const IHVWin* const owner = parent_frame() ? parent_frame()->GetWindow() : nullptr;
  // The test for a non-null owner is needed: with no owner and no schedule window open, two null
  // pointers would compare equal and this window would be hidden for nothing.
  const bool over_schedule_window =
      owner && owner == QueryPage(page::kSchedule, contract::query::kWindow).AsPtr<IHVWin>();
  if ((scheme == page::kMeetingInfo || scheme == page::kSchedule) && over_schedule_window) Hide();
  if (scheme == page::kMeetingInfo) {
    constexpr char kFromHomeList[] = "home_list";
    return CallPage(
        page::kSchedule, contract::command::kShow,
        Variant::Object(
            {{kMeetingId, item[kMeetingId]}, {kMeetingItem, item}, {kFromWhere, kFromHomeList}}));
  }
  // kModifyFrom carries what was last chosen here: kSeries from the Modify button, kDate from a
  // date's menu.
  if (scheme == page::kSchedule) {
    return CallPage(page::kSchedule, contract::command::kShow,
                    Variant::Object({{kMeetingItem, item},
                                     {kMeetingId, item[kMeetingId]},
                                     {kModifyFrom, static_cast<int>(modify_from_)},
                                     {kModifyScene, 1},
                                     {kFromWhere, page::kPeriodMeetingList}}));
  }
  if (scheme == page::kInMeeting) {
    // Here the meeting item itself serves as the params, with kFromWhere added, rather than being
    // wrapped under kMeetingItem as for the other pages.
    Variant params = item;
    params.Set(kFromWhere, page::kPeriodMeetingList);
    return CallPage(page::kInMeeting, contract::command::kShow, std::move(params));
  }
}

void PeroidMeetingInfoView::OnTitleChanged(const Variant& title) {
  const auto frame = Find(L"PeroidMeetingInfoView");
  // Any value but a string keeps the present title, both in the skin's label and on the window
  // itself.
  if (!title.IsString()) return;
  SetChildStaticText(frame, L"title", title.AsStr());
  window()->SetTitle(title.AsWStr());
}

void PeroidMeetingInfoView::OnJoinButtonClick() {
  // Hidden before the model hears of it, so the window is already out of the way when joining
  // starts. Joining from a date's menu leaves the window up.
  Hide();
  SendAction(Action::kJoin);
}

void PeroidMeetingInfoView::OnModifyButtonClick() {
  // Set before both actions, because the model's request to open the schedule page may arrive
  // while kModify is being sent, and OnSchemeChanged reads this field then. kPrepare tells the
  // model the scope before kModify asks for the change.
  modify_from_ = ModifyFrom::kSeries;
  SendAction(Action::kPrepare, Variant::Object({{kModifyFrom, static_cast<int>(modify_from_)}}));
  SendAction(Action::kModify);
}

void PeroidMeetingInfoView::OnCancelButtonClick() { SendAction(Action::kCancel); }

int PeroidMeetingInfoView::GetItemCount() const {
  return dates_.IsArray() ? static_cast<int>(dates_.size()) : 0;
}

int PeroidMeetingInfoView::GetItemType(int index) const {
  // An index out of range is answered as a header, so dates_ is never read outside its bounds.
  if (index < 0 || index >= GetItemCount()) return kHeaderRow;
  return dates_[index].GetInt32(kType);
}

bool PeroidMeetingInfoView::IsDate(int index) const {
  return index >= 0 && index < GetItemCount() && !IsHeader(dates_[index]);
}

ATL::CComPtr<IHVFrame> PeroidMeetingInfoView::GetItemFrame(const uikit::ItemRequest& request) {
  if (request.index < 0 || request.index >= GetItemCount()) return nullptr;
  const Variant& entry = dates_[request.index];
  if (IsHeader(entry)) {
    const auto header = request.ReuseOrCreate<CPeroidMeetingItemSplit>();
    if (header && !request.measuring) {
      header->SetLValue(entry.GetWStr(kTitle));
      header->SetRValue(entry.GetWStr(kSubtitle));
    }
    return header;
  }
  const auto row = request.ReuseOrCreate<CPeroidMeetingItem>();
  // A measuring request gets the row without its texts. Otherwise the more button follows the
  // selection, so a selected row that scrolls out and is filled again shows its button as before.
  if (row && !request.measuring) FillItem(*row, entry, list_->IsItemSelected(request.index));
  return row;
}

void PeroidMeetingInfoView::OnListEvent(int event, IHVFrame* /*sender*/, IZRData* data) {
  // Handled before the item index is read, since this event concerns the whole list. Without a
  // loading panel in the skin, no further dates are requested.
  if (event == list_event::kBottomReached) {
    if (Find(L"LoadingPanel")) {
      // The panel goes up before the request: OnPeriodListChanged hides it, so a list that arrived
      // during kLoadMore would otherwise be followed by a panel that stays up.
      ShowLoadingPanel(true);
      SendAction(Action::kLoadMore);
    }
    return;
  }
  const int index = uikit::ItemIndexOf(data);
  if (index == uikit::kNoItem || index >= GetItemCount()) return;
  // A copy: what the row asks may bring a new list.
  const Variant entry = dates_[index];
  if (IsHeader(entry)) return;
  const ATL::CComPtr<IPeroidMeetingItem> row =
      ATL::QueryAs<IPeroidMeetingItem>(list_->GetVisibleItem(index));
  // The events below act only on a date whose row is currently visible; without such a row even a
  // double click is dropped.
  if (!row) return;

  switch (event) {
    case list_event::kInvoked:
      // Of the keys that invoke a row, only Return opens the date, in the same way as a double
      // click.
      if (uikit::KeyOf(data) != VK_RETURN) return;
      [[fallthrough]];
    case list_event::kDoubleClick:
      return SendAction(Action::kOpenDate, entry);
    case list_event::kItemEntered:
    case list_event::kItemLeft:
      // Selection outranks the pointer. If row 3 is selected, moving the pointer off it leaves its
      // more button visible; on an unselected row 4 the button appears on entry and goes on
      // leaving.
      if (!list_->IsItemSelected(index)) row->ShowMoreButton(event == list_event::kItemEntered);
      return;
    case list_event::kItemSelected:
      return row->ShowMoreButton(true);
    case list_event::kItemDeselected:
      return row->ShowMoreButton(false);
    case list_event::kItemEvent: {
      // The list wraps an event raised by a row: the row's own event id and data sit inside data.
      // Native events with another id are ignored.
      if (data->GetInt(uikit::item_key::kNativeId) != period_meeting::kItemEvent) return;
      IZRData* const own = data->GetData(uikit::item_key::kNativeData);
      if (own) OnItemAction(row, entry, own->GetInt(period_meeting::kItemActionKey));
      return;
    }
  }
}

void PeroidMeetingInfoView::OnItemAction(IPeroidMeetingItem* row, const Variant& entry,
                                         int action_id) {
  if (action_id == period_meeting::kMoreButton) {
    // ShowItemMoreMenu returns only after the menu has closed, and a command handled meanwhile may
    // make the controller drop this view. The extra reference keeps it alive for the action below,
    // which is therefore sent after the menu is gone.
    const auto alive = shared_from_this();
    ShowItemMoreMenu(row, entry);
    return SendAction(Action::kMenuShown);
  }
  const std::optional<Command> command = period_meeting::CommandOf(action_id);
  if (!command) return;
  // The date's entry goes out under both keys; the switch adds the command and, for details, the
  // ids.
  Variant request = Variant::Object({{kPeriodItem, entry}, {kMeetingItem, entry}});
  switch (*command) {
    case Command::kJoin:
    case Command::kJoinAlias:
      request.Set(kAction, Command::kJoin);
      break;
    case Command::kDetails:
      // Details are looked up by the date: its kPeriodId is sent as the meeting id too.
      request.Set(kMeetingId, entry[kPeriodId])
          .Set(kPeriodId, entry[kPeriodId])
          .Set(kAction, Command::kDetails);
      break;
    case Command::kModify:
      // Kept for a later kSchedule request from the model, so it must be set before the action at
      // the end is sent.
      modify_from_ = ModifyFrom::kDate;
      request.Set(kAction, Command::kModify);
      break;
    case Command::kCancel:
      request.Set(kAction, Command::kCancel);
      break;
  }
  SendAction(Action::kDateCommand, request);
}

// The model answers kPrepare with the date's menu before the action returns. One that never did
// leaves the menu empty.
void PeroidMeetingInfoView::ShowItemMoreMenu(IPeroidMeetingItem* row, const Variant& entry) {
  SendAction(Action::kPrepare, Variant::Object({{kMenuPeriodId, entry.GetStr(kPeriodId)}}));
  std::vector<PeroidMeetingItemMenuEntry> entries;
  if (menu_entries_.IsArray()) {
    for (const Variant& choice : menu_entries_.AsArray()) {
      // A command that is not in the table still gets a menu entry, with id 0. Choosing it does
      // nothing, since CommandOf(0) is empty and OnItemAction returns early.
      entries.push_back(
          {.destructive = choice.GetBool(kDestructive),
           .title = choice.GetWStr(kTitle),
           .action_id = period_meeting::MenuActionIdOf(choice.GetEnum<Command>(kAction))});
    }
  }
  // The list may let go of the row while its menu is open, for instance when new dates arrive;
  // this reference holds it until the call returns.
  const ATL::CComPtr<IPeroidMeetingItem> keep(row);
  row->ShowMoreMenu(entries);
}

void PeroidMeetingInfoView::ShowLoadingPanel(bool show) { Find(L"LoadingPanel")->SetHidden(!show); }

void PeroidMeetingInfoController::Call(std::string_view action, Variant params) {
  namespace command = contract::command;
  if (action == command::kShow) {
    CreateView(params);
    if (view_) view_->Show(params);
    return;
  }
  if (action == command::kHide) {
    if (view_) view_->Hide();
    return;
  }
  if (action == command::kClose) view_.Reset();
}

Variant PeroidMeetingInfoController::Query(std::string_view key, Variant /*params*/) {
  if (key != contract::query::kWindow || !view_.HasFrame()) return {};
  return view_->window().Get();
}

// Each "show" gets a window of its own; the one before is closed first.
void PeroidMeetingInfoController::CreateView(const Variant& params) {
  view_.Reset();
  // Init runs on a local holder, so view_ is still empty meanwhile and a Query made during it gets
  // null instead of a half-built window.
  auto view = MakeView<PeroidMeetingInfoView>(GetViewModel(kModelId));
  view->Init({}, params.GetPtr<IHVFrame>(kParentFrame));
  view_ = std::move(view);
}
