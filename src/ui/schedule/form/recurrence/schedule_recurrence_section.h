#pragma once

#include <cstdint>

#include "hv/button.h"
#include "hv/date_picker.h"
#include "hv/edit.h"
#include "ui/schedule/form/schedule_form_section.h"
#include "ui/schedule/form/time/form_popup_list.h"
#include "uikit/control/item_adapter.h"

// Recurrence: the switch that makes the meeting a series, how often it repeats, and how the series
// ends, on a day or after a number of meetings, with the model's descriptions of the rules. The
// model owns the rules; the section shows them and reports each choice. It also lays out the
// subject for a series that is shown or modified.
class ScheduleRecurrenceSection : public ScheduleFormSection {
 public:
  explicit ScheduleRecurrenceSection(ScheduleMeetingView& form);

  // ScheduleFormSection
  void SubscribeProperties(Model* model) override;
  void BuildFrame() override;
  void OnActivate() override;
  void OnDeactivate() override;
  void ClosePopups(IHVElement* target) override;
  void Prefill(const Variant& meeting) override;

  // The subject as a series shows it, or as a plain meeting does.
  void UpdatePeriodLayout();

 private:
  // Element events.
  void OnPeriodSwitchChanged(IZRData* data);
  void ReadRepeatRates();
  void ReadUntilRules();
  void OnRepeatRateSelectClick();
  void OnRepeatRateItemClick(int index);
  void OnUntilRuleSelectClick();
  void OnUntilRuleItemClick(int index);
  void OnRepeatCountUp();
  void OnRepeatCountDown();
  void OnRepeatCountEdited();
  void OnPeriodEndDateChanged();

  // Properties.
  void OnPeriodMeetingUpdated(const Variant& value);
  void OnPeriodValueUpdated(const Variant& value);
  void OnRuleDescUpdated(const Variant& value);
  void OnSelectedRateDescUpdated(const Variant& value);
  void OnPeriodCheckFrameUpdated(const Variant& value);
  void OnUntilPickersUpdated(const Variant& value);
  void OnUntilRulesUpdated(const Variant& value);
  void OnUntilDateUpdated(const Variant& value);
  void OnRepeatCountUpdated(const Variant& value);
  void ApplyPeriodTexts(const Variant& ui_data);

  void HideRepeatRatePopup() { repeat_rate_popup_.SetHidden(true); }
  void HideUntilRulePopup() { until_rule_popup_.SetHidden(true); }
  void ShowRepeatRuleTitle(int index);
  void ShowUntilRuleTitle(int index);
  void SetPeriodEndDate(const hv::Date& day);
  void SetUntilDateRange(uint64_t lower, uint64_t upper);
  uint64_t GetPeriodEndDateTime();
  void ClosePeriodEndDateDropDown();
  void LayoutPeriodTips();
  void RefreshPeriodTipsTooltip();
  void ShowRecurringSubject(bool recurring);
  void SetShown(const wchar_t* name, bool shown);

  int GetRepeatRateCount() const;
  ATL::CComPtr<IHVFrame> GetRepeatRateFrame(const uikit::ItemRequest& request);
  int GetUntilRuleCount() const;
  ATL::CComPtr<IHVFrame> GetUntilRuleFrame(const uikit::ItemRequest& request);

  hv::Ref<IHVCheckButton> switch_;
  hv::Ref<IHVFrame> rule_frame_;
  hv::Ref<IHVFrame> tips_panel_;
  hv::Ref<IHVFrame> check_frame_;
  hv::Ref<IHVDatePicker> end_date_;
  hv::Ref<IHVFrame> count_frame_;
  hv::Ref<IHVEdit> count_edit_;
  hv::Ref<IHVFrame> count_error_;

  bool period_meeting_ = false;
  int period_checked_ = 0;
  bool period_end_updating_ = false;
  int32_t period_value_ = 0;
  Variant repeat_rates_;  // The last value of Property::kRecurrenceRateList.
  Variant until_rules_;   // And of kRecurrenceRuleList.
  Variant repeat_rate_list_;
  int repeat_rate_index_ = 0;
  Variant until_rule_list_;
  int until_rule_index_ = 0;

  COVListViewAdpaterPtr<ScheduleRecurrenceSection> repeat_rate_adapter_{
      this, &ScheduleRecurrenceSection::GetRepeatRateCount,
      &ScheduleRecurrenceSection::GetRepeatRateFrame};
  COVListViewAdpaterPtr<ScheduleRecurrenceSection> until_rule_adapter_{
      this, &ScheduleRecurrenceSection::GetUntilRuleCount,
      &ScheduleRecurrenceSection::GetUntilRuleFrame};
  FormPopupList repeat_rate_popup_;
  FormPopupList until_rule_popup_;
};
