/*
 * Keeps the start time, end time and time zone of the schedule form in step with the model. What
 * the user types, steps, picks or chooses is read from the controls as an instant at the current
 * zone offset and sent as an action; the model's records come back through subscriptions and are
 * written into the same controls. The flag updating_times_ marks those writes, so that the change
 * events they raise are not sent back as input. One pop-up list serves both rows, and
 * time_list_for_start_ tells which of them a choice belongs to. The schedule button is worked out
 * anew from the error tips whenever one may have changed.
 */
#include "ui/schedule/form/time/schedule_time_section.h"

#include "basalt/i18n.h"
#include "basalt/strings.h"
#include "hv/dpi.h"
#include "hv/events.h"
#include "hv/text.h"
#include "ui/schedule/form/schedule_meeting_view.h"
#include "ui/schedule/search/schedule_host_search_view.h"
#include "ui/schedule/search/schedule_invite_search_view.h"
#include "ui/schedule/search/search_events.h"
#include "uikit/control/item_events.h"
#include "uikit/helper/hv_helper_func.h"
#include "util/log.h"
#include "util/text.h"

using namespace contract::schedule_form;
using framework::Variant;

namespace {

constexpr wchar_t kTimeListSkin[] = L"platformxtml:TimeSelectWnd.xml|BeginTimeSelectListWnd";
constexpr wchar_t kTimeRowSkin[] = L"platformxtml:TimeSelectWnd.xml|BeginTimeSelectListItem";
constexpr wchar_t kTimeRowLabel[] = L"BeginTimeSelectListItemStaic";
constexpr wchar_t kZoneListSkin[] = L"platformxtml:TimeZoneSelectWnd.xml|TimeZoneSelectListWnd";
constexpr wchar_t kZoneRowSkin[] = L"platformxtml:TimeZoneSelectWnd.xml|TimeZoneSelectListItem";
constexpr wchar_t kZoneRowLabel[] = L"TimeZoneSelectListItemStaic";
constexpr wchar_t kFormatError[] = L"IDS_STATIC_SCHEDULE_DURATION_ERR_FORMAT";
constexpr wchar_t kScheduleButton[] = L"ScheduleButton";

// Logical sizes of the pop-ups and their lists.
constexpr SIZE kTimeListPopup = {120, 266};
constexpr SIZE kTimeListSize = {110, 250};
constexpr SIZE kZoneListPopup = {325, 250};
constexpr SIZE kZoneList = {315, 250};
constexpr int kPickerIndent = 5;
constexpr double kPickerFontPoints = 10.0;
constexpr wchar_t kPickerFont[] = L"Microsoft Yahei";

// What one row is called and keyed by; true is the start row.
struct RowNames {
  // The first six are names of elements in the form's frame.
  const wchar_t* date;
  const wchar_t* hour;
  const wchar_t* minute;
  const wchar_t* week_day;
  const wchar_t* error;
  const wchar_t* list_button;
  // The next five are keys into a time record. This one also keys the row's time in the form's
  // schedule_param.
  const char* time;
  const char* lower;
  const char* upper;
  const char* week_day_text;
  const char* error_text;
  // Sent for typed, stepped and calendar times; the next one is for a row chosen in the list, and
  // the third goes out when that list opens.
  Action typed;
  Action listed;
  Action list_opening;
  Property list;
};

constexpr RowNames kStartRow = {L"StartDate",
                                L"StartHourEdit",
                                L"StartMinEdit",
                                L"StaticBeginWeek",
                                L"BeginTimeErrorStatic",
                                L"BeginTimeSelectBtn",
                                kBeginTime,
                                kBeginMinTime,
                                kBeginMaxTime,
                                kBeginWeekDay,
                                kBeginDateErrTips,
                                Action::kBeginTimeTyped,
                                Action::kBeginTimeListed,
                                Action::kBeginTimesOpening,
                                Property::kBeginTimes};
constexpr RowNames kEndRow = {L"EndDate",
                              L"EndHourEdit",
                              L"EndMinEdit",
                              L"StaticEndWeek",
                              L"EndTimeErrorStatic",
                              L"EndTimeSelectBtn",
                              kEndTime,
                              kEndMinTime,
                              kEndMaxTime,
                              kEndWeekDay,
                              kEndDateErrTips,
                              Action::kEndTimeTyped,
                              Action::kEndTimeListed,
                              Action::kEndTimesOpening,
                              Property::kEndTimes};

const RowNames& NamesOf(bool start) { return start ? kStartRow : kEndRow; }

// Zero counts as no time in ApplyTimeRecord and SetDateRange.
uint64_t GetTime(const Variant& record, const char* key) {
  return static_cast<uint64_t>(record.GetInt64(key));
}

bool IsChoosableZone(const Variant& zone) {
  return schedule_time::ParseZoneOffset(zone.GetStr(kZoneOffset)).has_value();
}

// Leaving zones out moves the later ones up, so an index into the model's list must be converted
// before it is used on the result. A value that is no array passes through unchanged, and the
// users of the list test for that.
Variant ChoosableZones(const Variant& zones) {
  if (!zones.IsArray()) return zones;
  Variant kept = Variant::Array();
  for (const Variant& zone : zones.AsArray()) {
    if (IsChoosableZone(zone)) {
      kept.Append(zone);
    } else {
      ORVANE_LOG(Failure) << "the zone " << zone.GetStr(kZoneId) << " has no offset";
    }
  }
  return kept;
}

}  // namespace

// ---- Building, activation and properties --------------------------------------------------------

ScheduleTimeSection::ScheduleTimeSection(ScheduleMeetingView& form)
    : ScheduleFormSection(form),
      time_list_popup_(form,
                       {.skin = kTimeListSkin,
                        .list_name = L"TimeListView",
                        .list_size = {110, 266},
                        .centred = true,
                        .adapter = time_list_adapter_},
                       [this](int index) { OnTimeListItemClick(index); }),
      time_zone_popup_(form,
                       {.skin = kZoneListSkin,
                        .list_name = L"TimeZoneListView",
                        .list_size = kZoneList,
                        .adapter = time_zone_adapter_},
                       [this](int index) { OnTimeZoneItemClick(index); }) {}

void ScheduleTimeSection::SubscribeProperties(Model* model) {
  form().SubscribeProperty(model, Property::kTimeLimits,
                           [this](const Variant& record) { OnTimeRecordUpdated(record); });
  form().SubscribeProperty(model, Property::kTimeZoneShown,
                           [this](const Variant& value) { OnTimeZoneUpdated(value); });
  // Stores a value until it is needed and passes over null, so the last list that arrived stays
  // usable. The handler holds a reference to a member, so the section must outlive the
  // subscription.
  const auto keep = [](Variant& stored) {
    return [&stored](const Variant& value) {
      if (!value.IsNull()) stored = value;
    };
  };
  form().SubscribeProperty(model, Property::kBeginTimes, keep(begin_times_));
  form().SubscribeProperty(model, Property::kEndTimes, keep(end_times_));
  form().SubscribeProperty(model, Property::kTimeZoneDates, keep(zone_dates_));
}

void ScheduleTimeSection::BuildFrame() {
  // A control that the form lacks leaves a null reference in its row; the methods that use the
  // rows test for it.
  for (const bool start : {true, false}) {
    const RowNames& names = NamesOf(start);
    row(start) = {form().FindElement<IHVDatePicker>(names.date),
                  form().FindElement<IHVEdit>(names.hour),
                  form().FindElement<IHVEdit>(names.minute)};
    StyleDatePicker(row(start).date);
  }
}

void ScheduleTimeSection::OnActivate() {
  for (const bool start : {true, false}) {
    RowElements& elements = row(start);
    for (const bool is_hour : {true, false}) {
      // The handlers capture this bare pointer; the references in start_ and end_ hold the edits
      // until OnDeactivate.
      IHVEdit* edit = is_hour ? elements.hour.Get() : elements.minute.Get();
      form().OnElementEvent(edit, hv::event::kTextChanged, [this, edit, is_hour, start] {
        OnTimeEditChanged(edit, is_hour, start);
      });
      form().OnElementEvent(edit, hv::event::kEditKeyDown,
                            [this, edit, is_hour, start](IZRData* data) {
                              OnTimeEditKey(edit, is_hour, start, data);
                            });
    }
  }
  form().OnElementEvent(start_.date.Get(), hv::event::kDateChanged,
                        [this] { OnStartDateChanged(); });
  form().OnElementEvent(end_.date.Get(), hv::event::kDateChanged, [this] { OnEndDateChanged(); });
  form().OnElementEvent(kStartRow.list_button, hv::event::kClick,
                        [this] { OnBeginTimeSelectClick(); });
  form().OnElementEvent(kEndRow.list_button, hv::event::kClick, [this] { OnEndTimeSelectClick(); });
  form().OnElementEvent(L"TimeZoneSelectBtn", hv::event::kClick,
                        [this] { OnTimeZoneSelectClick(); });
  time_zone_popup_.AttachBox(L"TimeZoneSelectBtn",
                             [this] { return static_cast<int>(time_zone_index_); });
  // A record that came before the controls were bound is written on the first activation only.
  // Later activations stop here and leave the rows as they are until another record arrives.
  if (std::exchange(activated_once_, true) || time_limits_.IsNull()) return;
  ApplyTimeRecord(time_limits_, true);
  ApplyTimeRecord(time_limits_, false);
}

void ScheduleTimeSection::OnDeactivate() {
  // The bindings went with the form's; the pop-ups are made again on first use.
  time_list_popup_.Release();
  time_zone_popup_.Release();
  // Empties the rows' references. Code that runs before the next BuildFrame then meets null
  // controls instead of elements of a frame that has gone.
  start_ = end_ = {};
}

void ScheduleTimeSection::ClosePopups(IHVElement* target) {
  // Holds answers false for a null target, so a call without one hides both lists; the calendars
  // are then left alone.
  if (!time_list_popup_.Holds(target)) time_list_popup_.SetHidden(true);
  if (!time_zone_popup_.Holds(target)) time_zone_popup_.SetHidden(true);
  if (!target) return;
  for (const bool start : {true, false}) CloseDropDownOutside(row(start).date);
}

// A member box's error tip came or went.
bool ScheduleTimeSection::OnViewEvent(AppBaseView* /*sender*/, ViewEvent event,
                                      const Variant& /*argument*/, Variant* /*reply*/) {
  const bool from_box =
      event.As<schedule_search_event::ToOwner>() == schedule_search_event::ToOwner::kSearchTipShown;
  if (!from_box &&
      event.As<ScheduleMeetingView::Event>() != ScheduleMeetingView::Event::kMembersChanged) {
    return false;
  }
  UpdateScheduleButtonState();
  return true;
}

void ScheduleTimeSection::CompleteRequest(Variant& request) {
  request.Set(kTimeZoneId, time_zone_id_);
}

// The times come back from the model as the answer to the form's action; the zone is the form's.
void ScheduleTimeSection::Prefill(const Variant& meeting) {
  const std::string zone = meeting.GetStr(kTimeZoneId);
  // Chosen as a change and not as a first selection, so the rows keep their instants and are
  // written anew in the meeting's zone. Without a zone list yet, the call changes nothing.
  if (form().modify_mode() && !zone.empty()) SelectTimeZoneById(zone);
}

void ScheduleTimeSection::OnTimeRecordUpdated(const Variant& record) {
  if (record.IsNull()) return;
  // Kept beyond this call: IsTimeWithinLimits checks later input against it.
  time_limits_ = record;
  ApplyTimeRecord(record, true);
  ApplyTimeRecord(record, false);
  // Comes after both rows, as either one's error text may have appeared or gone.
  UpdateScheduleButtonState();
}

// ---- Typed, stepped and picked times ------------------------------------------------------------

void ScheduleTimeSection::OnDateChanged(bool start) {
  // SetRowDate selects days in the picker too; without this test such a write would go to the
  // model as the user's choice.
  if (!updating_times_) SendCalendarTime(GetRowTime(start), start);
}

void ScheduleTimeSection::OnTimeEditChanged(IHVEdit* edit, bool is_hour, bool start) {
  // Any change of the text, even one the program makes, ends the effect of an earlier list choice,
  // so the next time sent from the row goes out as a typed one.
  time_from_list_ = false;
  NormaliseTimeEdit(edit, is_hour);
  if (!updating_times_ && !stepping_) CheckTime(start);
}

void ScheduleTimeSection::OnTimeEditKey(IHVEdit* edit, bool is_hour, bool start, IZRData* data) {
  const int64_t key = data->GetInt(L"key", 0);
  if (key == VK_UP || key == VK_DOWN) {
    // The step's own text change is checked here, once.
    stepping_ = true;
    StepTimeEdit(edit, is_hour, key == VK_UP);
    stepping_ = false;
    CheckTime(start);
  } else if (key == VK_LEFT || key == VK_RIGHT) {
    // Left goes to the hour and Right to the minute, whichever of the two has the keyboard now.
    FocusTimeEdit(key, start);
  }
}

void ScheduleTimeSection::ReadTimeEdits(bool start, int& hour, int& minute) {
  const RowElements& elements = row(start);
  // A missing edit reads as empty text does.
  hour = schedule_time::ReadTimeText(elements.hour ? elements.hour->GetText() : L"");
  minute = schedule_time::ReadTimeText(elements.minute ? elements.minute->GetText() : L"");
}

uint64_t ScheduleTimeSection::GetRowTime(bool start) { return RowTimeIn(start, zone()); }

// Reads the row at a given offset instead of the current one. SelectTimeZone needs this to learn
// which instants the rows meant before the zone changed.
uint64_t ScheduleTimeSection::RowTimeIn(bool start, const schedule_time::Zone& zone) {
  int hour = 0;
  int minute = 0;
  ReadTimeEdits(start, hour, minute);
  const hv::Date day = row(start).date ? row(start).date->GetDate() : hv::Date{};
  return schedule_time::RowTime(day, hour, minute, zone);
}

std::tm ScheduleTimeSection::TimeToFields(uint64_t time) const {
  return schedule_time::TimeToFields(time, zone());
}

void ScheduleTimeSection::NormaliseTimeEdit(IHVEdit* edit, bool is_hour) {
  if (edit) edit->SetText(schedule_time::NormaliseTimeText(edit->GetText(), is_hour));
}

void ScheduleTimeSection::StepTimeEdit(IHVEdit* edit, bool is_hour, bool up) {
  if (edit) edit->SetText(schedule_time::StepTimeText(edit->GetText(), is_hour, up));
}

void ScheduleTimeSection::FocusTimeEdit(int64_t key, bool start) {
  IHVEdit* edit = key == VK_LEFT ? row(start).hour.Get() : row(start).minute.Get();
  if (edit) edit->SetFocus();
}

// Sorts the row's input into three cases. A malformed time shows the format error and is not sent.
// A time within the limits clears the error and is sent if it differs from the form's. A time
// outside them, or one typed before any limits are known, is sent as it is, and the row's error
// text is left to the next time record.
void ScheduleTimeSection::CheckTime(bool start) {
  int hour = 0;
  int minute = 0;
  ReadTimeEdits(start, hour, minute);
  // As unsigned numbers, negative values become very large, so one comparison rejects both ends:
  // 23:59 passes, while 24:00, 10:60 and an hour of -1 do not.
  if (static_cast<uint32_t>(hour) > 23 || static_cast<uint32_t>(minute) > 59) {
    ShowTimeError(ZRLoadString(kFormatError), start);
    UpdateScheduleButtonState();
    return;
  }
  if (IsTimeWithinLimits(start)) {
    ShowTimeError(L"", start);
    // The error that showed went; the button must follow even when nothing is sent.
    UpdateScheduleButtonState();
    // Without this, retyping the time that the form already holds would send it again.
    if (!HasTimeChanged(start)) return;
  }
  SendPickedTime(GetRowTime(start), start);
}

bool ScheduleTimeSection::IsTimeWithinLimits(bool start) {
  // With no record there are no limits to pass, so CheckTime leaves the decision to the model.
  if (time_limits_.IsNull()) return false;
  const RowNames& names = NamesOf(start);
  const uint64_t time = GetRowTime(start);
  // Both limits are themselves allowed.
  return GetTime(time_limits_, names.lower) <= time && time <= GetTime(time_limits_, names.upper);
}

bool ScheduleTimeSection::HasTimeChanged(bool start) {
  // schedule_param holds the time that ApplyTimeRecord stored last, so this compares the row with
  // the model's latest answer.
  return GetRowTime(start) != GetTime(form().schedule_param(), NamesOf(start).time);
}

void ScheduleTimeSection::ShowTimeError(std::wstring_view text, bool start) {
  const RowNames& names = NamesOf(start);
  if (const auto error = form().FindElement<IHVStatic>(names.error)) {
    // An empty text only hides the label, which keeps its old words unseen.
    if (!text.empty()) error->SetText(text);
    error->SetHidden(text.empty());
  }
  if (row(start).date) {
    row(start).date->SetStyle(text.empty() ? L"frame-border-normal" : L"frame-border-danger");
  }
}

bool ScheduleTimeSection::IsStaticShown(std::wstring_view name) {
  const auto element = form().FindElement(name);
  // A label that cannot be found counts as hidden and so does not hold the schedule button back.
  return element && !element->IsHidden();
}

// Works the state out from the two time errors and the two member boxes each time and stores
// nothing, so whoever changes one of them has to call it afterwards. While the form loads, the
// button is left as it is.
void ScheduleTimeSection::UpdateScheduleButtonState() {
  if (form().is_loading()) return;
  const auto button = form().FindElement(kScheduleButton);
  if (!button) return;
  const auto errors_hidden = [this] {
    for (const wchar_t* name : {kStartRow.error, kEndRow.error}) {
      if (IsStaticShown(name)) return false;
    }
    for (const SearchMemberBaseView* box :
         {static_cast<const SearchMemberBaseView*>(form().invite_search_view()),
          static_cast<const SearchMemberBaseView*>(form().host_search_view())}) {
      // Either box may be absent, and then it has no say.
      if (box && !box->IsErrorTipHidden()) return false;
    }
    return true;
  };
  button->SetEnabled(errors_hidden());
}

void ScheduleTimeSection::SendPickedTime(uint64_t time, bool start) {
  const RowNames& names = NamesOf(start);
  // The flag must be set before the call: OnTimeListItemClick raises it, and a change of an edit's
  // text lowers it.
  if (!time_from_list_) {
    form().SendAction(names.typed,
                      Variant::Object({{kEntrance, kEntranceTimePicker}, {kTimeStamp, time}}));
    return;
  }
  form().SendAction(names.listed, Variant::Object({{kTimeRowText, ""}, {kTimeRowTime, time}}));
}

void ScheduleTimeSection::SendCalendarTime(uint64_t time, bool start) {
  form().SendAction(NamesOf(start).typed,
                    Variant::Object({{kEntrance, kEntranceCalendar}, {kTimeStamp, time}}));
}

// ---- Writing the rows ---------------------------------------------------------------------------

void ScheduleTimeSection::ApplyTimeRecord(const Variant& record, bool start) {
  const RowNames& names = NamesOf(start);
  uint64_t time = GetTime(record, names.time);
  // The record decides the error: an empty text hides one that CheckTime showed earlier.
  ShowTimeError(util::Utf8ToUtf16(record.GetStr(names.error_text)), start);
  ApplyWeekDayAndRange(record, start);
  // Hour and minute are rewritten only for a time that differs from the row's. If the user typed
  // 09:30 and the record answers with 09:30, the edits are left untouched and the picker just
  // selects its own day again.
  if (time != 0 && time != GetRowTime(start)) {
    SetRowTime(time, start);
  } else {
    SetRowDate(std::nullopt, start);
  }
  // A record without a time leaves the row in charge: what it shows is what the form stores, so
  // schedule_param and the controls agree.
  if (time == 0) time = GetRowTime(start);
  form().schedule_param().Set(names.time, time);
}

void ScheduleTimeSection::ApplyWeekDayAndRange(const Variant& record, bool start) {
  const RowNames& names = NamesOf(start);
  SetWeekDayText(util::Utf8ToUtf16(record.GetStr(names.week_day_text)), start);
  // The start picker has no upper bound: only its lower one counts.
  const uint64_t lower = GetTime(record, names.lower);
  SetDateRange(lower, start ? lower : GetTime(record, kEndMaxTime), start);
}

void ScheduleTimeSection::SetWeekDayText(std::wstring_view text, bool start) {
  if (const auto label = form().FindElement<IHVStatic>(NamesOf(start).week_day)) {
    label->SetText(text);
  }
}

void ScheduleTimeSection::SetDateRange(uint64_t lower, uint64_t upper, bool start) {
  IHVDatePicker* picker = row(start).date.Get();
  // A limit of zero is no limit, and the picker's earlier range then stays.
  if (!picker || lower == 0 || upper == 0) return;
  // The limits are instants and the picker takes days, so the day depends on the zone: 20:00 UTC
  // on the 1st is 04:00 on the 2nd at an offset of +8 hours.
  picker->SetMinDate(schedule_time::DayOf(TimeToFields(lower)));
  picker->EnableMinDate(true);
  if (!start) {
    picker->SetMaxDate(schedule_time::DayOf(TimeToFields(upper)));
    picker->EnableMaxDate(true);
  }
  picker->Show(SW_SHOW);
}

void ScheduleTimeSection::SetRowTime(uint64_t time, bool start) {
  // Raised before the edits are written and lowered at the end of SetRowDate, which therefore has
  // to come last.
  updating_times_ = true;
  const std::tm fields = TimeToFields(time);
  SetTimeEdits(time, start);
  UpdateScheduleButtonState();
  SetRowDate(schedule_time::DayOf(fields), start);
}

// Callers raise updating_times_ first, as the two edits change one after the other. Going from
// 09:45 to 10:00, the row reads 10:45 for a moment, and that must not be checked or sent.
void ScheduleTimeSection::SetTimeEdits(uint64_t time, bool start) {
  const std::tm fields = TimeToFields(time);
  if (row(start).hour) row(start).hour->SetText(schedule_time::TwoDigits(fields.tm_hour));
  if (row(start).minute) row(start).minute->SetText(schedule_time::TwoDigits(fields.tm_min));
}

void ScheduleTimeSection::SetRowDate(std::optional<hv::Date> date, bool start) {
  IHVDatePicker* picker = row(start).date.Get();
  updating_times_ = true;
  if (picker) {
    // Without a date the picker selects the day it already has.
    const hv::Date day = date.value_or(picker->GetDate());
    picker->SelectDate(day);
    picker->ShowDate(day);
  }
  // Lowered even when there is no picker, as this also ends the update that SetRowTime or
  // SelectTimeZone began.
  updating_times_ = false;
}

void ScheduleTimeSection::StyleDatePicker(IHVDatePicker* picker) {
  if (!picker) return;
  picker->SetDropDownIndent(kPickerIndent);
  if (IHVStatic* label = picker->GetLabel()) {
    hv::helper::SetLabelFont(label, kPickerFontPoints, kPickerFont);
    hv::Insets margin = label->GetMargin();
    // Adds to the margin the label has, so a second call on the same picker would indent it twice.
    margin.left += kPickerIndent;
    label->SetMargin(margin);
  }
}

void ScheduleTimeSection::CloseDropDownOutside(IHVDatePicker* picker) {
  if (!picker || !picker->IsDroppedDown()) return;
  const POINT pointer = hv::CursorPosition();
  const RECT drop_down = picker->GetDropDownRect();
  if (!hv::Contains(drop_down, pointer) && hv::Contains(picker->GetScreenRect(), pointer)) {
    picker->CloseDropDown();
  }
}

// ---- The time lists -----------------------------------------------------------------------------

void ScheduleTimeSection::OnTimeSelectClick(bool start) {
  if (!time_list_popup_.Ensure()) return;
  time_list_popup_.SetHidden(false);
  time_list_popup_.Resize(kTimeListPopup, kTimeListSize);
  const RowNames& names = NamesOf(start);
  // Sent before the stored times are read, so that a list which the model publishes during the
  // call is the one shown.
  form().SendAction(names.list_opening);
  ApplyTimeList(start ? begin_times_ : end_times_);
  time_list_popup_.Select(time_list_index_);
  // Comes after the reload and the selection, because placing the pop-up also gives the keyboard
  // back to its rows.
  time_list_popup_.PlaceUnder(names.list_button);
  // The list does not know its row; this tells OnTimeListItemClick which of the two gets the
  // choice.
  time_list_for_start_ = start;
}

void ScheduleTimeSection::ApplyTimeList(const Variant& data) {
  if (data.IsNull()) return;
  // Replaced before the reload, as GetTimeListFrame takes the text of the rows from it.
  time_list_ = data[kTimeList];
  time_list_popup_.Reload();
  time_list_index_ = static_cast<int>(data.GetUint32(kTimeSelectIndex));
}

void ScheduleTimeSection::OnTimeListItemClick(int index) {
  // The pop-up passes on the index of an invoked row unchecked, so the range is tested before the
  // array is read.
  if (index < 0 || index >= GetTimeListCount()) return;
  time_list_index_ = index;
  // Must precede SendPickedTime, which picks the action by it.
  time_from_list_ = true;
  time_list_popup_.SetHidden(true);
  SendPickedTime(GetTime(time_list_.AsArray()[index], kTimeRowTime), time_list_for_start_);
}

int ScheduleTimeSection::GetTimeListCount() const {
  return time_list_.IsArray() ? static_cast<int>(time_list_.size()) : 0;
}

ATL::CComPtr<IHVFrame> ScheduleTimeSection::GetTimeListFrame(const uikit::ItemRequest& request) {
  // The index is not tested here: a request has to stay below GetTimeListCount.
  return time_list_popup_.FillRow(request, kTimeRowSkin, kTimeRowLabel,
                                  time_list_.AsArray()[request.index].GetStr(kTimeRowText));
}

// ---- The time zone ------------------------------------------------------------------------------

void ScheduleTimeSection::OnTimeZoneUpdated(const Variant& value) {
  // A value that does not ask for the zone to be shown changes nothing; it does not hide a zone
  // row that already shows.
  if (value.IsNull() || !value.GetBool(kTimeZoneShow)) return;
  hv::helper::SetChildHidden(form().form_frame(), L"TimeZoneStatic", false);
  hv::helper::SetChildHidden(form().form_frame(), L"TimeZoneSelectFrame", false);
  // Only the first list brings a selection with it. Later ones refresh the offsets, so the zone
  // the user chose since then stays chosen.
  if (time_zone_enabled_) return RefreshTimeZoneOffsets(value);
  time_zone_enabled_ = true;
  ApplyTimeZoneList(value);
}

// A zone whose offset is no number can neither be shown in the rows' terms nor chosen: the list
// leaves it out, and the model's choice of it gives way to the first zone that is kept.
void ScheduleTimeSection::ApplyTimeZoneList(const Variant& value) {
  const Variant& zones = value[kTimeList];
  const uint32_t selected = value.GetUint32(kTimeSelectIndex);
  time_zone_list_ = ChoosableZones(zones);
  uint32_t index = selected;  // A choice beyond the list stays beyond it.
  if (zones.IsArray() && selected < zones.size()) {
    index = 0;
    if (IsChoosableZone(zones.AsArray()[selected])) {
      // Counts the kept zones before the chosen one, which gives its place in the shorter list.
      // With three zones of which the second has no offset, choice 2 becomes 1, still the third
      // zone; choice 1 is itself left out and becomes 0.
      for (uint32_t i = 0; i < selected; ++i) index += IsChoosableZone(zones.AsArray()[i]) ? 1 : 0;
    }
  }
  SelectTimeZone(index, /*initial=*/true);
}

// A zone's offset changes with its daylight saving time. The model sends the list again with the
// offsets in force at the rows' new dates before it sends their times, which it gives as instants:
// the rows keep what they show and read it at the new offset.
void ScheduleTimeSection::RefreshTimeZoneOffsets(const Variant& value) {
  const Variant& list = value[kTimeList];
  if (!list.IsArray()) return;
  time_zone_list_ = ChoosableZones(list);
  for (const Variant& zone : list.AsArray()) {
    if (zone.GetStr(kZoneId) != time_zone_id_) continue;
    const std::optional<int32_t> offset = schedule_time::ParseZoneOffset(zone.GetStr(kZoneOffset));
    // An unreadable offset leaves the one in force, and the label, as they were.
    if (!offset) return;
    // Both offsets move together because the rows are not rewritten. A row showing 10:00 while its
    // zone goes from +1 to +2 hours still shows 10:00, but now means 08:00 UTC instead of 09:00,
    // and a later change of zone must read it that way.
    time_zone_offset_ = previous_time_zone_offset_ = *offset;
    hv::helper::SetChildHidden(form().form_frame(), L"TimeZoneSelectFrame", false);
    if (const auto label = form().FindElement<IHVStatic>(L"TimeZoneSelectStatic")) {
      label->SetText(zone.GetWStr(kZoneDesc));
    }
    return;
  }
}

void ScheduleTimeSection::SelectTimeZone(uint32_t index, bool initial) {
  // A row that the list lacks, or whose offset is no number, is no choice.
  if (!time_zone_list_.IsArray() || index >= time_zone_list_.size()) return;
  const Variant& entry = time_zone_list_.AsArray()[index];
  const std::optional<int32_t> offset = schedule_time::ParseZoneOffset(entry.GetStr(kZoneOffset));
  if (!offset) return;
  // The rows keep their instants, which they meant at the offset in force until now; a first
  // selection only writes them anew in the zone's terms. They are read before the model hears of
  // the zone, as its answer may already write them at the new offset.
  const schedule_time::Zone read_in = {
      .enabled = true, .offset_seconds = initial ? *offset : previous_time_zone_offset_};
  // A row at 10:00 with +8 hours in force means 02:00 UTC, and after a change to a zone at +9
  // hours it shows 11:00. In a first selection both offsets are the same, so 10:00 stays 10:00.
  const uint64_t instants[] = {RowTimeIn(true, read_in), RowTimeIn(false, read_in)};
  time_zone_index_ = index;
  time_zone_id_ = entry.GetStr(kZoneId);
  time_zone_offset_ = *offset;
  if (const auto label = form().FindElement<IHVStatic>(L"TimeZoneSelectStatic")) {
    label->SetText(entry.GetWStr(kZoneDesc));
  }
  // The zone's id and offset are set by now, so a time record that arrives during this call is
  // written in the new zone's terms.
  form().SendAction(Action::kTimeZoneChosen, entry);
  // Takes the weekday texts and picker limits from the dates kept for the zone; the rows' times
  // come from the instants read above. A first selection skips this.
  if (!initial && !zone_dates_.IsNull()) {
    ApplyWeekDayAndRange(zone_dates_, true);
    ApplyWeekDayAndRange(zone_dates_, false);
  }
  for (const bool start : {true, false}) {
    const uint64_t time = instants[start ? 0 : 1];
    // Raised again for each row, since SetRowDate lowers it at the end of every pass.
    updating_times_ = true;
    SetTimeEdits(time, start);
    UpdateScheduleButtonState();
    SetRowDate(schedule_time::DayOf(TimeToFields(time)), start);
  }
  // Updated last: from here on the rows show the new zone's terms, and the next change must read
  // them at this offset.
  previous_time_zone_offset_ = time_zone_offset_;
}

// Looks among the kept zones only. An id that is not there, or a list that has not come, leaves
// the current zone as it is.
void ScheduleTimeSection::SelectTimeZoneById(std::string_view id) {
  if (!time_zone_list_.IsArray()) return;
  const auto zones = time_zone_list_.AsArray();
  for (size_t index = 0; index < zones.size(); ++index) {
    if (zones[index].GetStr(kZoneId) == id)
      return SelectTimeZone(static_cast<uint32_t>(index), false);
  }
}

void ScheduleTimeSection::OnTimeZoneSelectClick() {
  if (!time_zone_popup_.Ensure()) return;
  time_zone_popup_.SetHidden(false);
  time_zone_popup_.Resize(kZoneListPopup, kZoneList);
  // The zones may have been replaced since the last opening, so the rows are loaded again before
  // one is marked.
  time_zone_popup_.Reload();
  time_zone_popup_.Select(static_cast<int>(time_zone_index_));
  time_zone_popup_.PlaceUnder(L"TimeZoneSelectBtn");
}

void ScheduleTimeSection::OnTimeZoneItemClick(int index) {
  // The keys of the closed box lead here as well, at times before the pop-up was ever made; hiding
  // it then does nothing.
  time_zone_popup_.SetHidden(true);
  // Only a negative index is stopped here, before the cast would turn it into a large one;
  // SelectTimeZone rejects an index past the end.
  if (index >= 0) SelectTimeZone(static_cast<uint32_t>(index), /*initial=*/false);
}

int ScheduleTimeSection::GetTimeZoneCount() const {
  return time_zone_list_.IsArray() ? static_cast<int>(time_zone_list_.size()) : 0;
}

ATL::CComPtr<IHVFrame> ScheduleTimeSection::GetTimeZoneFrame(const uikit::ItemRequest& request) {
  // The index counts in the kept zones, as time_zone_index_ does, so a row and the choice made on
  // it mean the same entry.
  return time_zone_popup_.FillRow(request, kZoneRowSkin, kZoneRowLabel,
                                  time_zone_list_.AsArray()[request.index].GetStr(kZoneDesc));
}
