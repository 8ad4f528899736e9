/*
 * Shows the rules of a recurring meeting in the form and reports each choice to the model. Values
 * flow in through property handlers, which keep the rule lists in members and write texts and
 * visibility to the elements found in BuildFrame; clicks, typed counts and picked dates flow out
 * as actions, and the model answers through the same properties. The two pop-up lists draw their
 * rows from the kept lists through adapters. The elements are missing before BuildFrame and after
 * OnDeactivate, so code that reaches them may run without them. Dates are converted in the time
 * section's zone in both directions.
 */
#include "ui/schedule/form/recurrence/schedule_recurrence_section.h"

#include <cwchar>

#include "hv/events.h"
#include "hv/text.h"
#include "hv/window.h"
#include "ui/schedule/form/schedule_meeting_view.h"
#include "ui/schedule/form/time/schedule_time_section.h"
#include "ui/schedule/form/time/time_fields.h"
#include "uikit/helper/hv_helper_func.h"
#include "util/text.h"

using namespace contract::schedule_form;
using framework::Variant;

namespace {

// These names are matched as text at run time, so renaming one here needs the same change in
// TimeSelectWnd.xml; the compiler can't notice a mismatch.
constexpr wchar_t kRepeatRateSkin[] = L"platformxtml:TimeSelectWnd.xml|RepeatRateSelectListWnd";
constexpr wchar_t kRepeatRateRow[] = L"platformxtml:TimeSelectWnd.xml|RepeatRateSelectListItem";
constexpr wchar_t kRepeatRateLabel[] = L"RepeatRateSelectListItemStaic";
constexpr wchar_t kUntilRuleSkin[] = L"platformxtml:TimeSelectWnd.xml|PeriodUntilRuleSelectListWnd";
constexpr wchar_t kUntilRuleRow[] = L"platformxtml:TimeSelectWnd.xml|PeriodUntilRuleSelectListItem";
constexpr wchar_t kUntilRuleLabel[] = L"PeriodUntilRuleListItemStaic";

// Each name serves three uses: binding the click, attaching the closed box, and placing the pop-up
// under its button.
constexpr wchar_t kRepeatRateButton[] = L"PeriodEndTimeSelectBtn";
constexpr wchar_t kUntilRuleButton[] = L"PeriodUntilRuleBtn";

// The least logical widths of the pop-ups and their lists, which are as tall as their rows.
constexpr SIZE kRepeatRatePopup = {160, 0};
constexpr SIZE kUntilRulePopup = {160, 0};
// Between the end description and the frame's edge, beside the rule description.
constexpr int kTipsReserve = 40;

// The numbers travel to the model under kCountAction, so they must keep their values. Only kTyped
// is sent with a kCountValue; the other two leave the arithmetic to the model.
enum class CountStep { kTyped = 0, kMore = 1, kLess = 2 };

// A rule of a list, or nothing when the index lies beyond it.
const Variant* RuleAt(const Variant& list, int index) {
  // In a list of 4 rules, index 3 gives the last one, while 4 and -1 give null, as does a list
  // that has not arrived. The result points into `list`, so it must not be kept once that list is
  // replaced.
  if (!list.IsArray() || index < 0 || static_cast<size_t>(index) >= list.size()) return nullptr;
  return &list.AsArray()[index];
}

// A list not yet published is a null Variant and counts as 0 rows, so the pop-up can be sized
// before the model has answered.
int RowCount(const Variant& list) { return list.IsArray() ? static_cast<int>(list.size()) : 0; }

}  // namespace

// The adapters are declared before the pop-ups in the class, and members are built in that order,
// so each pop-up receives a finished adapter. Moving the pop-ups above them would hand over
// adapters not yet constructed.
ScheduleRecurrenceSection::ScheduleRecurrenceSection(ScheduleMeetingView& form)
    : ScheduleFormSection(form),
      repeat_rate_popup_(form,
                         {.skin = kRepeatRateSkin,
                          .list_name = L"PeroidRepeatRateListView",
                          .list_size = kRepeatRatePopup,
                          .centred = true,
                          .adapter = repeat_rate_adapter_},
                         [this](int index) { OnRepeatRateItemClick(index); }),
      until_rule_popup_(form,
                        {.skin = kUntilRuleSkin,
                         .list_name = L"PeriodUntilRuleListView",
                         .list_size = kUntilRulePopup,
                         .centred = true,
                         .adapter = until_rule_adapter_},
                        [this](int index) { OnUntilRuleItemClick(index); }) {}

// ---- Building, activation and properties --------------------------------------------------------

void ScheduleRecurrenceSection::SubscribeProperties(Model* model) {
  // Each handler ignores a null value, so a property without a value leaves the last state as it
  // was. Handlers that write to elements test for them or for the form's frame, because a value
  // can arrive before either exists.
  ScheduleMeetingView& view = form();
  view.SubscribeProperty(model, Property::kRecurrence,
                         [this](const Variant& value) { OnPeriodMeetingUpdated(value); });
  view.SubscribeProperty(model, Property::kRecurrenceSwitch,
                         [this](const Variant& value) { OnPeriodValueUpdated(value); });
  view.SubscribeProperty(model, Property::kRecurrenceRules,
                         [this](const Variant& value) { OnRuleDescUpdated(value); });
  view.SubscribeProperty(model, Property::kRecurrenceRuleText,
                         [this](const Variant& value) { OnSelectedRateDescUpdated(value); });
  view.SubscribeProperty(model, Property::kRecurrenceEndPickers,
                         [this](const Variant& value) { OnUntilPickersUpdated(value); });
  view.SubscribeProperty(model, Property::kRecurrenceRuleList,
                         [this](const Variant& value) { OnUntilRulesUpdated(value); });
  view.SubscribeProperty(model, Property::kRecurrenceEndLimits,
                         [this](const Variant& value) { OnUntilDateUpdated(value); });
  view.SubscribeProperty(model, Property::kRecurrenceCount,
                         [this](const Variant& value) { OnRepeatCountUpdated(value); });
  view.SubscribeProperty(model, Property::kRecurrenceFrame,
                         [this](const Variant& value) { OnPeriodCheckFrameUpdated(value); });
  // Only stored here. ReadRepeatRates takes the index and the list out of it when the list opens
  // or the closed box asks for its index.
  view.SubscribeProperty(model, Property::kRecurrenceRateList, [this](const Variant& value) {
    if (!value.IsNull()) repeat_rates_ = value;
  });
  // The form subscribes to the same property for its own labels; this handler adds just the
  // recurrence texts.
  view.SubscribeProperty(model, Property::kUiData,
                         [this](const Variant& value) { ApplyPeriodTexts(value); });
}

// Runs once the form's elements exist. The references found here last until OnDeactivate drops
// them.
void ScheduleRecurrenceSection::BuildFrame() {
  const ScheduleMeetingView& view = form();
  switch_ = view.FindElement<IHVCheckButton>(L"PeriodMeetingButton");
  rule_frame_ = view.FindElement(L"PeriodMeetingFrame");
  tips_panel_ = view.FindElement(L"CheckCalendarPeroidTipsPanel");
  check_frame_ = view.FindElement(L"PeroidCheckFrame");
  end_date_ = view.FindElement<IHVDatePicker>(L"PeriodEndDate");
  count_frame_ = view.FindElement(L"PeroidCountFrame");
  count_edit_ = view.FindElement<IHVEdit>(L"RepeatCountEdit");
  count_error_ = view.FindElement(L"PeroidCountError");
}

// Popup buttons, count buttons, the count edit and the date picker are bound by name or by the
// element found in BuildFrame, so BuildFrame has to run before this.
void ScheduleRecurrenceSection::OnActivate() {
  ScheduleMeetingView& view = form();
  view.OnElementEvent(switch_.Get(), hv::event::kCheckChanged,
                      [this](IZRData* data) { OnPeriodSwitchChanged(data); });
  view.OnElementEvent(kRepeatRateButton, hv::event::kClick, [this] { OnRepeatRateSelectClick(); });
  view.OnElementEvent(kUntilRuleButton, hv::event::kClick, [this] { OnUntilRuleSelectClick(); });
  // The callback refreshes the rules before it gives the index. OnRepeatRateItemClick drops a
  // choice that is not in repeat_rate_list_, and that list stays empty until ReadRepeatRates has
  // run once.
  repeat_rate_popup_.AttachBox(kRepeatRateButton, [this] {
    ReadRepeatRates();
    return repeat_rate_index_;
  });
  until_rule_popup_.AttachBox(kUntilRuleButton, [this] {
    ReadUntilRules();
    return until_rule_index_;
  });
  // The two buttons change no number themselves; the edit follows when the model publishes the new
  // count.
  view.OnElementEvent(L"UpCreaseButton", hv::event::kClick, [this] { OnRepeatCountUp(); });
  view.OnElementEvent(L"DownDecreaseButton", hv::event::kClick, [this] { OnRepeatCountDown(); });
  view.OnElementEvent(count_edit_.Get(), hv::event::kTextChanged,
                      [this] { OnRepeatCountEdited(); });
  view.OnElementEvent(end_date_.Get(), hv::event::kDateChanged,
                      [this] { OnPeriodEndDateChanged(); });
}

// Dropping the references makes the later property handlers skip their elements. The rule lists,
// the indexes and period_checked_ are kept.
void ScheduleRecurrenceSection::OnDeactivate() {
  repeat_rate_popup_.Release();
  until_rule_popup_.Release();
  switch_ = nullptr;
  rule_frame_ = tips_panel_ = check_frame_ = count_frame_ = count_error_ = nullptr;
  end_date_ = nullptr;
  count_edit_ = nullptr;
}

// The pop-ups are judged one by one: a press inside the rate list leaves it open and closes the
// other. The date drop-down is looked at for a button press only, not when the form scrolls and
// `target` is null.
void ScheduleRecurrenceSection::ClosePopups(IHVElement* target) {
  if (!repeat_rate_popup_.Holds(target)) HideRepeatRatePopup();
  if (!until_rule_popup_.Holds(target)) HideUntilRulePopup();
  if (target) ClosePeriodEndDateDropDown();
}

// The meeting itself is not read: the layout depends on period_meeting_, period_checked_ and the
// form's modify_from alone.
void ScheduleRecurrenceSection::Prefill(const Variant& /*meeting*/) { UpdatePeriodLayout(); }

void ScheduleRecurrenceSection::ApplyPeriodTexts(const Variant& ui_data) {
  if (ui_data.IsNull()) return;
  const IHVFrame* root = form().form_frame();
  if (!root) return;
  if (switch_) switch_->SetText(ui_data.GetWStr(kTextIsPeriodMeeting));
  SetChildStaticText(form().form_frame(), L"RepeatRateStatic", ui_data.GetStr(kTextRecurringRule));
  SetChildStaticText(form().form_frame(), L"PeriodEndTitleStatic1", ui_data.GetStr(kTextUntilRule));
  SetShown(L"NewFlag", ui_data.GetBool(kShowPeriodNew));
}

void ScheduleRecurrenceSection::OnPeriodValueUpdated(const Variant& value) {
  if (!value.IsNull()) period_value_ = value.AsInt32();
}

// Anything but a bool leaves the frame as it is. UpdatePeriodLayout sets the same frame, so
// whichever ran last decides.
void ScheduleRecurrenceSection::OnPeriodCheckFrameUpdated(const Variant& value) {
  if (value.IsBool() && check_frame_) check_frame_->SetHidden(!value.AsBool());
}

// ---- The switch and the subject -----------------------------------------------------------------

void ScheduleRecurrenceSection::OnPeriodSwitchChanged(IZRData* data) {
  // Without the rule frame or the event data the switch counts as off, and the model is told so.
  // Otherwise bChecked 1 gives SetHidden(false) for both frames, and 0 hides them.
  const int checked = rule_frame_ && data ? data->GetInt(L"bChecked", 0) : 0;
  if (rule_frame_ && data) {
    rule_frame_->SetHidden(checked == 0);
    if (tips_panel_) tips_panel_->SetHidden(checked == 0);
  }
  // Stored before the actions go out, because the model may publish kRecurrence in answer and
  // UpdatePeriodLayout then reads this value.
  period_checked_ = checked;
  form().SendAction(Action::kRecurrenceSwitched, checked != 0);
  form().SendAction(Action::kUntilRulesShown);
}

// With modify_from 3 a series turns the switch on and also sends the action itself, so the model
// hears of it even if the switch element is missing.
void ScheduleRecurrenceSection::OnPeriodMeetingUpdated(const Variant& value) {
  if (value.IsNull()) return;
  period_meeting_ = value.AsBool();
  if (period_meeting_ && form().modify_from() == 3) {
    if (switch_) switch_->SetChecked(true);
    form().SendAction(Action::kRecurrenceSwitched, true);
  }
  UpdatePeriodLayout();
}

// Picks the subject's look from three values. A plain meeting shows the plain subject. A series
// whose switch is off, with modify_from 0 or 1, shows the series' subject and hides the check
// frame. In the remaining cases only the check frame changes, hidden for 2 and shown otherwise,
// and the subject stays as it was.
void ScheduleRecurrenceSection::UpdatePeriodLayout() {
  const int modify_from = form().modify_from();
  if (!period_meeting_) {
    ShowRecurringSubject(false);
  } else if (period_checked_ == 0 && (modify_from == 0 || modify_from == 1)) {
    ShowRecurringSubject(true);
    if (check_frame_) check_frame_->SetHidden(true);
  } else if (check_frame_) {
    check_frame_->SetHidden(modify_from == 2);
  }
  // Must come last: for modify_from 2 it overrides the plain subject that the first branch may
  // just have chosen.
  if (modify_from == 2) ShowRecurringSubject(true);
}

void ScheduleRecurrenceSection::ShowRecurringSubject(bool recurring) {
  // The form's skin may keep the plain subject inside the series' one, which then stays.
  const auto series_subject = form().FindElement(L"PeroidMeetingSubject");
  const auto plain_subject = form().FindElement(L"SubjectEditFrame");
  if (series_subject && !hv::helper::IsDescendantFrame(plain_subject, series_subject)) {
    series_subject->SetHidden(!recurring);
  }
  // The plain rows and the series' rows take opposite states, so one set replaces the other:
  // `recurring` true hides the edit and its title and shows the time text and the tips.
  SetShown(L"SubjectEditFrame", !recurring);
  SetShown(L"SubjectTitleStatic", !recurring);
  SetShown(L"PeroidMeetingSubTime", recurring);
  SetShown(L"PeroidMeetingEditTips", recurring);
}

void ScheduleRecurrenceSection::SetShown(const wchar_t* name, bool shown) {
  hv::helper::SetChildHidden(form().form_frame(), name, !shown);
}

// ---- The rules ----------------------------------------------------------------------------------

void ScheduleRecurrenceSection::OnRuleDescUpdated(const Variant& value) {
  // The two descriptions are each written twice, once in the rule row and once in the series'
  // subject, so both places have to be kept in step.
  if (value.IsNull()) return;
  const IHVFrame* root = form().form_frame();
  if (!root) return;
  for (const wchar_t* name : {L"PeriodStatic", L"SubjectInfo"}) {
    SetChildStaticText(form().form_frame(), name, value.GetStr(kRecurringRuleDesc));
  }
  const std::string until = value.GetStr(kUntilRuleDesc);
  for (const wchar_t* name : {L"PeriodTipsStatic", L"SubjectInfoRepeat"}) {
    SetChildStaticText(form().form_frame(), name, until);
  }
  // The separator joins the rule to its extent, and goes while there is none to tell.
  for (const wchar_t* name : {L"PeriodAndStatic", L"SubjectInfoAnd"}) {
    hv::helper::SetChildHidden(form().form_frame(), name, until.empty());
  }
  // Runs after the texts are set, since it measures the rule's label, and the tooltip then copies
  // the text just written.
  LayoutPeriodTips();
  RefreshPeriodTipsTooltip();
}

// Gives the end description the width that the rule description leaves over. With a frame 400 wide
// and a rule 150 wide it gets 400 - 150 - 40 = 210; the height is kept.
void ScheduleRecurrenceSection::LayoutPeriodTips() {
  if (!rule_frame_) return;
  const auto rule = FindChild<IHVFrame>(rule_frame_, L"PeriodStatic");
  const auto tips = FindChild<IHVFrame>(rule_frame_, L"PeriodTipsStatic");
  if (!rule || !tips) return;
  tips->SetSize({rule_frame_->GetWidth() - rule->GetWidth() - kTipsReserve, hv::kUnchanged});
}

// The label's width is fixed by LayoutPeriodTips whatever its text, so the tooltip carries the
// whole description for a text that does not fit.
void ScheduleRecurrenceSection::RefreshPeriodTipsTooltip() {
  if (!rule_frame_) return;
  const auto tips = FindChild<IHVStatic>(rule_frame_, L"PeriodTipsStatic");
  tips->SetToolTip(tips->GetText());
}

// Refills the list while it is hidden, then shows it. The rates are read before the resize, which
// needs their count, and the rows are reloaded before one is selected. The title is written again
// because the model may have changed the selected rule meanwhile.
void ScheduleRecurrenceSection::OnRepeatRateSelectClick() {
  if (!repeat_rate_popup_.Ensure()) return;
  repeat_rate_popup_.SetHidden(true);
  ReadRepeatRates();
  repeat_rate_popup_.ResizeToRows(RowCount(repeat_rate_list_), kRepeatRateButton);
  repeat_rate_popup_.Reload();
  ShowRepeatRuleTitle(repeat_rate_index_);
  repeat_rate_popup_.Select(repeat_rate_index_);
  repeat_rate_popup_.PlaceUnder(kRepeatRateButton);
  repeat_rate_popup_.SetHidden(false);
}

// The model publishes the rates as the list is about to show them.
void ScheduleRecurrenceSection::ReadRepeatRates() {
  // The subscription puts the answer into repeat_rates_ while this call runs, and the lines below
  // read it at once. A key that is absent keeps the earlier index or list.
  form().SendAction(Action::kRepeatRatesOpening);
  if (repeat_rates_.Has(kSelectedRuleType)) {
    repeat_rate_index_ = repeat_rates_.GetInt32(kSelectedRuleType);
  }
  if (repeat_rates_.Has(kRuleList)) repeat_rate_list_ = repeat_rates_[kRuleList];
}

// Unlike the rates, these rules are not asked for: the last published value is read again. Its
// index replaces one set by a click that the model has not confirmed.
void ScheduleRecurrenceSection::ReadUntilRules() {
  if (until_rules_.Has(kSelectedRuleType)) {
    until_rule_index_ = until_rules_.GetInt32(kSelectedRuleType);
  }
  if (until_rules_.Has(kRuleList)) until_rule_list_ = until_rules_[kRuleList];
}

// The pop-up closes even when the index is refused. RuleAt has ruled out a negative index before
// the cast to uint32_t. The title changes at once, without waiting for the model's text.
void ScheduleRecurrenceSection::OnRepeatRateItemClick(int index) {
  HideRepeatRatePopup();
  // A rule beyond the list is no choice.
  if (!RuleAt(repeat_rate_list_, index)) return;
  repeat_rate_index_ = index;
  ShowRepeatRuleTitle(index);
  form().SendAction(Action::kRepeatRateChosen, static_cast<uint32_t>(index));
}

// Writes the same element as ShowRepeatRuleTitle, so the model's description replaces the title
// shown at the click.
void ScheduleRecurrenceSection::OnSelectedRateDescUpdated(const Variant& value) {
  if (!value.IsNull()) {
    SetChildStaticText(form().form_frame(), L"RepeatEdit", value.GetStr(kSelectedRuleDesc));
  }
}

// While no list has arrived the text stays; with a list but an index beyond it, the text is
// emptied.
void ScheduleRecurrenceSection::ShowRepeatRuleTitle(int index) {
  if (!repeat_rate_list_.IsArray()) return;
  const Variant* rule = RuleAt(repeat_rate_list_, index);
  SetChildStaticText(form().form_frame(), L"RepeatEdit", rule ? rule->GetStr(kRuleTitle) : "");
}

// Keeps the whole value for ReadUntilRules and also unpacks it now, so that the row count is right
// before the list is first opened.
void ScheduleRecurrenceSection::OnUntilRulesUpdated(const Variant& value) {
  if (value.IsNull()) return;
  until_rules_ = value;
  if (value.Has(kSelectedRuleType)) until_rule_index_ = value.GetInt32(kSelectedRuleType);
  if (value.Has(kRuleList)) until_rule_list_ = value[kRuleList];
}

// Follows the order of the rate list, with one difference: the action goes out after the list is
// shown, as its rows come from what was published earlier.
void ScheduleRecurrenceSection::OnUntilRuleSelectClick() {
  if (!until_rule_popup_.Ensure()) return;
  until_rule_popup_.SetHidden(true);
  ReadUntilRules();
  until_rule_popup_.ResizeToRows(RowCount(until_rule_list_), kUntilRuleButton);
  until_rule_popup_.Reload();
  until_rule_popup_.Select(until_rule_index_);
  until_rule_popup_.PlaceUnder(kUntilRuleButton);
  until_rule_popup_.SetHidden(false);
  form().SendAction(Action::kUntilRulesShown);
}

void ScheduleRecurrenceSection::OnUntilRuleItemClick(int index) {
  HideUntilRulePopup();
  if (!RuleAt(until_rule_list_, index)) return;
  until_rule_index_ = index;
  ShowUntilRuleTitle(index);
  form().SendAction(Action::kUntilRuleChosen, static_cast<uint32_t>(index));
}

// Empties the text when there is no such rule, and also while no list has arrived, unlike
// ShowRepeatRuleTitle.
void ScheduleRecurrenceSection::ShowUntilRuleTitle(int index) {
  const Variant* rule = RuleAt(until_rule_list_, index);
  SetChildStaticText(form().form_frame(), L"UntilRule", rule ? rule->GetStr(kRuleTitle) : "");
}

// The model decides which end is asked for. With kShowDatePicker true and kShowTimesPicker false
// the date picker appears and the count frame goes.
void ScheduleRecurrenceSection::OnUntilPickersUpdated(const Variant& value) {
  if (value.IsNull()) return;
  if (end_date_) end_date_->SetHidden(!value.GetBool(kShowDatePicker));
  if (count_frame_) count_frame_->SetHidden(!value.GetBool(kShowTimesPicker));
  SetChildStaticText(form().form_frame(), L"UntilRule", value.GetStr(kSelectedRuleDesc));
}

int ScheduleRecurrenceSection::GetRepeatRateCount() const {
  return repeat_rate_list_.IsArray() ? static_cast<int>(repeat_rate_list_.size()) : 0;
}

ATL::CComPtr<IHVFrame> ScheduleRecurrenceSection::GetRepeatRateFrame(
    const uikit::ItemRequest& request) {
  // The index is not checked here: it relies on the list asking only for rows below
  // GetRepeatRateCount, which is 0 unless the list is an array.
  return repeat_rate_popup_.FillRow(request, kRepeatRateRow, kRepeatRateLabel,
                                    repeat_rate_list_.AsArray()[request.index].GetStr(kRuleTitle));
}

int ScheduleRecurrenceSection::GetUntilRuleCount() const {
  return until_rule_list_.IsArray() ? static_cast<int>(until_rule_list_.size()) : 0;
}

ATL::CComPtr<IHVFrame> ScheduleRecurrenceSection::GetUntilRuleFrame(
    const uikit::ItemRequest& request) {
  // The same precondition holds as for the rate rows, with GetUntilRuleCount as the bound.
  return until_rule_popup_.FillRow(request, kUntilRuleRow, kUntilRuleLabel,
                                   until_rule_list_.AsArray()[request.index].GetStr(kRuleTitle));
}

// ---- The end of the series ----------------------------------------------------------------------

void ScheduleRecurrenceSection::OnPeriodEndDateChanged() {
  // A date set by SetPeriodEndDate also raises this event; the flag keeps the model's own date
  // from being sent back as the user's choice.
  if (!period_end_updating_) form().SendAction(Action::kUntilDateChosen, GetPeriodEndDateTime());
}

// Midnight of the picked day, read as the time rows read their times.
uint64_t ScheduleRecurrenceSection::GetPeriodEndDateTime() {
  const hv::Date day = end_date_ ? end_date_->GetDate() : hv::Date{};
  return schedule_time::RowTime(day, 0, 0, form().time().zone());
}

// Turns moments into calendar days in the form's zone, the same zone that GetPeriodEndDateTime
// uses, so the day shown and the day sent agree.
void ScheduleRecurrenceSection::OnUntilDateUpdated(const Variant& value) {
  if (value.IsNull()) return;
  const schedule_time::Zone zone = form().time().zone();
  const uint64_t day = static_cast<uint64_t>(value.GetInt64(kRecurrenceValue));
  SetPeriodEndDate(schedule_time::DayBeginningAt(day, zone));
  SetUntilDateRange(static_cast<uint64_t>(value.GetInt64(kRuleLimitMinDate)),
                    static_cast<uint64_t>(value.GetInt64(kRuleLimitMaxDate)));
}

// The flag covers only these two calls, so it holds back just the change events raised while they
// run.
void ScheduleRecurrenceSection::SetPeriodEndDate(const hv::Date& day) {
  if (!end_date_) return;
  period_end_updating_ = true;
  end_date_->SelectDate(day);
  end_date_->ShowDate(day);
  period_end_updating_ = false;
}

// A zero on either side means no range to apply: both limits then stay as they were, even if the
// other one is given. The days are set before the limits are enabled.
void ScheduleRecurrenceSection::SetUntilDateRange(uint64_t lower, uint64_t upper) {
  if (!end_date_ || lower == 0 || upper == 0) return;
  const schedule_time::Zone zone = form().time().zone();
  end_date_->SetMinDate(schedule_time::DayBeginningAt(lower, zone));
  end_date_->SetMaxDate(schedule_time::DayBeginningAt(upper, zone));
  end_date_->EnableMinDate(true);
  end_date_->EnableMaxDate(true);
  // Not shown here: whether the series ends on a day is Property::kRecurrenceEndPickers' to say.
}

// Closes the calendar when the press lands on the picker itself but outside its opened part. A
// press elsewhere is left alone here.
void ScheduleRecurrenceSection::ClosePeriodEndDateDropDown() {
  if (!end_date_ || !end_date_->IsDroppedDown()) return;
  const POINT pointer = hv::CursorPosition();
  if (!hv::Contains(end_date_->GetDropDownRect(), pointer) &&
      hv::Contains(end_date_->GetScreenRect(), pointer)) {
    end_date_->CloseDropDown();
  }
}

// Accepts partial updates: the value is required, while the button states and the error are each
// applied only when both of their keys are present.
void ScheduleRecurrenceSection::OnRepeatCountUpdated(const Variant& value) {
  if (!value.IsObject() || !value.Has(kRecurrenceValue)) return;
  if (count_edit_) {
    count_edit_->SetText(std::to_wstring(static_cast<uint64_t>(value.GetInt64(kRecurrenceValue))));
  }
  if (value.Has(kAddButtonEnabled) && value.Has(kSubButtonEnabled)) {
    hv::helper::SetChildEnabled(form().form_frame(), L"UpCreaseButton",
                                value.GetBool(kAddButtonEnabled));
    hv::helper::SetChildEnabled(form().form_frame(), L"DownDecreaseButton",
                                value.GetBool(kSubButtonEnabled));
  }
  if (value.Has(kShowsError) && value.Has(kErrorTips) && count_error_) {
    count_error_->SetHidden(!value.GetBool(kShowsError));
    SetChildStaticText(form().form_frame(), L"PeroidCountError", value.GetStr(kErrorTips));
  }
}

void ScheduleRecurrenceSection::OnRepeatCountUp() {
  form().SendAction(Action::kRepeatCount, Variant::Object({{kCountAction, CountStep::kMore}}));
}

void ScheduleRecurrenceSection::OnRepeatCountDown() {
  form().SendAction(Action::kRepeatCount, Variant::Object({{kCountAction, CountStep::kLess}}));
}

// An emptied edit sends nothing, so the user can clear it and type anew. The text is read in base
// 10 up to the first other character: "12a" sends 12 and "abc" sends 0.
void ScheduleRecurrenceSection::OnRepeatCountEdited() {
  if (!count_edit_) return;
  const std::wstring text = count_edit_->GetText();
  if (text.empty()) return;
  const int count = static_cast<int>(std::wcstol(text.c_str(), nullptr, 10));
  form().SendAction(Action::kRepeatCount,
                    Variant::Object({{kCountAction, CountStep::kTyped}, {kCountValue, count}}));
}
