/*
 * Shows the home page's meetings, building row frames on demand from the variants in rows_. Events
 * take the way back: OnListEvent finds the row, which then opens its meeting, shows or hides its
 * buttons, or has an action sent on to the home view by HandleRowAction. Frames are reused for
 * other rows, so a fill must set or clear everything a row can show. The rows may be replaced at
 * any moment, even under an open menu, which is why indexes are checked and an open menu is closed
 * on reload.
 */
#include "ui/main/home/meeting_list_view.h"

#include <algorithm>

#include "basalt/i18n.h"
#include "hv/theme.h"
#include "ui/main/home/meeting_item.h"
#include "ui/main/home/meeting_item_split.h"
#include "util/app_text.h"
#include "util/date_time.h"

using namespace contract::home;

namespace {

namespace list_event = uikit::list_event;
using framework::Variant;
using home::RowAction;

// Indexed by tm_mon, which counts from 0: kMonths[8] is September.
constexpr const wchar_t* kMonths[] = {L"IDS_Jan",  L"IDS_Feb", L"IDS_Mar", L"IDS_Apr",
                                      L"IDS_May",  L"IDS_Jun", L"IDS_Jul", L"IDS_Aug",
                                      L"IDS_Sept", L"IDS_Oct", L"IDS_Nov", L"IDS_Dec"};

// The computer's local time, or the wall clock of the meeting's own zone when the row gives its
// offset.
std::wstring ClockText(const Variant& row, const char* time, const char* offset) {
  // The row gives its offset in minutes, while GmTime is passed seconds: 330 becomes 19800, five
  // and a half hours.
  const int64_t seconds = row.GetInt64(time);
  const std::tm fields = row.Has(offset) ? util::GmTime(seconds, row.GetInt64(offset) * 60)
                                         : util::ToLocalTime(seconds);
  return util::FormatTime(fields, L"%H:%M");
}

// Day and month are worked out from kTime in the computer's zone, while the weekday comes as
// finished text.
void FillDay(IMeetingItemSplit& item, const Variant& row) {
  const std::tm date = util::ToLocalTime(row.GetInt64(kTime));
  item.SetDay(util::FormatTime(date, L"%d"));
  item.SetWeek(row.GetWStr(kWeek));
  item.SetMonth(ZRLoadString(kMonths[date.tm_mon]));
}

// kInvite stands in for the four actions that share the common button, so these three calls cover
// all the buttons.
void HideActionButtons(IMeetingItem& item) {
  for (const RowAction action : {RowAction::kJoin, RowAction::kInvite, RowAction::kMore}) {
    item.SetButtonVisible(action, false);
  }
}

// `hot` means that the row is selected or under the pointer. A row that is not hot keeps its
// buttons only if its menu has kDefaultVisible.
void ApplyActionButtons(IMeetingItem& item, const Variant& row, bool hot) {
  const Variant& menu = row[kActionMenu];
  if (!hot && !menu.GetBool(kDefaultVisible)) return HideActionButtons(item);
  for (const Variant& button : menu[kItems].AsArray()) {
    // An item with a sub menu becomes the more button whatever its id. The order of the items
    // counts, because that button and the common one exclude each other: kEdit followed by a sub
    // menu leaves only the more button.
    const RowAction action =
        button.Has(kSubMenu) ? RowAction::kMore : home::MenuIdToAction(button.GetEnum<ItemId>(kId));
    item.SetButtonText(action, button.GetWStr(kTitle));
    item.SetButtonVisible(action, true);
  }
}

// The item may have shown another meeting, of which nothing must stay.
void FillMeetingItem(IMeetingItem& item, const Variant& row, bool hot) {
  item.SetMeetingCode(row.GetWStr(kFormattedCode));
  item.SetSubject(row.GetWStr(kSubject));
  item.SetBeginTime(ClockText(row, kBeginTime, kBeginOffset));
  item.SetEndTime(ClockText(row, kEndTime, kEndOffset));
  item.SetTimeZone(row.GetWStr(kMeetingZone));

  const std::wstring tag = row.GetWStr(kTypeText);
  // A row with a tag text is passed as recurring whatever its own type, since SetMeetingType shows
  // the tag for that type alone.
  item.SetMeetingType(
      tag, tag.empty() ? row.GetEnum<MeetingType>(kMeetingType) : MeetingType::kRecurring,
      row.GetBool(kTypeTextVisible));

  // Any other state clears the text, which a reused item could still have from its last meeting.
  const bool has_state = row[kStateImage] == kStartsSoon || row[kStateImage] == kStarted;
  item.SetStateText(has_state ? row.GetWStr(kStateText) : L"");
  item.SetStateTextColor(util::app::ColorFromUtf8(row.GetStr(kStateColor)));

  // ApplyActionButtons does not hide buttons that the new row lacks once it shows any, so they are
  // all taken away first.
  HideActionButtons(item);
  ApplyActionButtons(item, row, hot);
}

std::vector<MeetingItemMenuEntry> ReadMenuEntries(const Variant& sub_menu) {
  std::vector<MeetingItemMenuEntry> entries;
  for (const Variant& entry : sub_menu.AsArray()) {
    entries.push_back({.destructive = entry.GetBool(kDestructive),
                       .enabled = entry.GetBool(kEnabled),
                       .title = entry.GetWStr(kTitle),
                       .action_id = home::MenuIdToAction(entry.GetEnum<ItemId>(kId))});
  }
  return entries;
}

}  // namespace

void MeetingListView::SetRows(Variant rows) {
  rows_ = std::move(rows);
  Reload();
  // This also lets LoadMore send again, as it refuses while the loading line is visible.
  loading_more_->SetHidden(true);
}

void MeetingListView::SetHistory(bool shown, std::wstring title) {
  history_shown_ = shown;
  history_title_ = std::move(title);
  Reload();
}

// Adopts a frame of the home view's skin instead of loading one, so `host` must already contain
// it.
hv::Ref<IHVFrame> MeetingListView::BuildFrame(IHVFrame* host, const Variant& /*params*/) {
  AdoptFrame(FindChildFrame(host, L"MeetingListFrame"));
  loading_more_ = Find(L"LoadingMoreFrame");
  list_ = Find<IOVListView>(L"MeetingListListView");
  list_->HighlightItems();
  list_->ReachByKeyboard();
  list_->SetAdapter(adapter_);
  return root_frame();
}

void MeetingListView::OnActivate() {
  events_.AddEventHandler(list_, list_event::kFirst, list_event::kLast,
                          &MeetingListView::OnListEvent);
  list_->OnDataSetChanged(/*reset=*/true);
}

// Clearing the rows also closes an open menu and hides the loading line. The home view fills the
// list again from the model's state on its next activation.
void MeetingListView::OnDeactivate() { SetRows({}); }

void MeetingListView::Reload() {
  // The row that opened the menu may be about to show another meeting.
  if (menu_open_) Util::HV::CloseAllPopupMenu();
  list_->OnDataSetChanged(/*reset=*/false);
}

int MeetingListView::GetItemCount() const { return static_cast<int>(rows_.AsArray().size()); }

bool MeetingListView::IsMeetingRow(int index) const {
  return !rows_[index].IsNull() && rows_[index].GetStr(kType) != kDayRow;
}

ATL::CComPtr<IHVFrame> MeetingListView::GetMeetingItemFrame(const uikit::ItemRequest& request) {
  const Variant& row = rows_[request.index];
  if (IsMeetingRow(request.index)) {
    const auto item = request.ReuseOrCreate<CMeetingItem>();
    // A measuring request gets its frame without content, which saves the fill.
    if (item && !request.measuring) {
      // Passing the selection gives a selected row its buttons back when its frame is built anew.
      FillMeetingItem(*item, row, list_->IsItemSelected(request.index));
    }
    return item;
  }
  const auto item = request.ReuseOrCreate<CMeetingItemSplit>();
  if (item && !request.measuring) {
    FillDay(*item, row);
    // The link shows on the very first row alone, and only when there is a history.
    item->SetHistory(request.index != 0 || !history_shown_, history_title_);
  }
  return item;
}

void MeetingListView::OnListEvent(int event, IHVFrame* /*sender*/, IZRData* data) {
  // Answered before a row is looked up, because it concerns the list as a whole.
  if (event == list_event::kBottomReached) return LoadMore();
  if (event == list_event::kInvoked && uikit::KeyOf(data) != VK_RETURN) return;
  const int index = uikit::ItemIndexOf(data);
  // The event may be about rows that have since been replaced by fewer, so the index is checked
  // against the present count.
  if (index == uikit::kNoItem || index >= GetItemCount()) return;

  // Null for a day heading, which is no IMeetingItem. Its row events still go on below, because
  // the history link sits on a heading.
  const auto item = ATL::QueryAs<IMeetingItem>(list_->GetVisibleItem(index));
  if (event != list_event::kItemEvent) {
    if (item && IsMeetingRow(index)) OnMeetingRowEvent(event, index, item);
  } else if (data->GetInt(uikit::item_key::kNativeId) == home::kRowEvent) {
    const int action = data->GetData(uikit::item_key::kNativeData)->GetInt(home::kRowActionKey);
    HandleRowAction(item, rows_[index], static_cast<RowAction>(action));
  }
}

void MeetingListView::OnMeetingRowEvent(int event, int index, IMeetingItem* item) {
  const Variant& row = rows_[index];
  switch (event) {
    case list_event::kInvoked:  // Enter alone: OnListEvent drops Space.
    case list_event::kDoubleClick:
      SendViewEvent(Event::kOpenMeeting, static_cast<uint64_t>(row.GetInt64(kMeetingId)));
      break;
    case list_event::kItemSelected:
    case list_event::kItemEntered:
      ApplyActionButtons(*item, row, /*hot=*/true);
      break;
    case list_event::kItemDeselected:
    case list_event::kItemLeft:
      // A row that the pointer leaves keeps its buttons while it is selected; otherwise
      // kDefaultVisible decides.
      ApplyActionButtons(*item, row, list_->IsItemSelected(index));
      break;
  }
}

// The loading line doubles as the mark of a pending request: it stays up until SetRows, so
// reaching the bottom repeatedly in the meantime sends one kLoadMore.
void MeetingListView::LoadMore() {
  if (!can_load_more_ || !loading_more_->IsHidden()) return;
  loading_more_->SetHidden(false);
  SendViewEvent(Event::kLoadMore);
}

// `row` is a copy, because the rows may be replaced while the menu is open.
void MeetingListView::HandleRowAction(IMeetingItem* item, Variant row, RowAction action) {
  if (action == RowAction::kHistory) SendViewEvent(Event::kOpenHistory);
  if (action == RowAction::kMore && item) ShowActionMenu(item, row);

  // An action without a menu id sends no command. What is picked in the menu comes back as a row
  // event of its own, carrying that entry's action.
  const std::optional<ItemId> id = home::ActionToMenuId(action);
  if (!id) return;
  // `row` is moved from here, so it must not be used afterwards.
  auto command = Variant::Object({{kMeetingItem, std::move(row)}, {kItemId, *id}});
  if (id == ItemId::kEdit) command.Set(kModifyFrom, 1);
  SendViewEvent(Event::kRowCommand, command);
}

void MeetingListView::ShowActionMenu(IMeetingItem* item, const Variant& row) {
  if (!row.Has(kActionMenu)) return;
  // Cleared before the search, so a row without a sub menu leaves it false. The value outlasts the
  // menu, because the home view reads it when a page is to be opened.
  last_menu_was_recurring_ = false;
  // Kept in a variable because `more` points into it until the entries have been read.
  const auto buttons = row[kActionMenu][kItems].AsArray();
  const auto more =
      std::ranges::find_if(buttons, [](const Variant& button) { return button.Has(kSubMenu); });
  if (more == buttons.end()) return;

  const std::vector<MeetingItemMenuEntry> entries = ReadMenuEntries((*more)[kSubMenu]);
  // A menu that offers kOccurrences is taken for a recurring meeting's.
  last_menu_was_recurring_ =
      std::ranges::count(entries, RowAction::kOccurrences, &MeetingItemMenuEntry::action_id) > 0;
  // ShowMoreMenu returns only after the menu has closed. In between, new rows may arrive, and this
  // flag is how Reload knows to close the menu.
  menu_open_ = true;
  item->ShowMoreMenu(entries);
  menu_open_ = false;
}
