#pragma once

#include <cstdint>
#include <ctime>
#include <optional>
#include <string>
#include <string_view>

#include "hv/date_picker.h"
#include "hv/edit.h"
#include "ui/schedule/form/schedule_form_section.h"
#include "ui/schedule/form/time/form_popup_list.h"
#include "ui/schedule/form/time/time_fields.h"
#include "uikit/control/item_adapter.h"
#include "uikit/control/ov_list_view.h"

// The start and end rows of the schedule form, each a date, an hour and a minute with the model's
// week day and error, and the time-zone row. It turns what the rows show into instants and back,
// checks what is typed, and reports every change to the model, whose answer the rows then show.
// The request sends the times that the model answered last.
class ScheduleTimeSection : public ScheduleFormSection {
 public:
  explicit ScheduleTimeSection(ScheduleMeetingView& form);

  // ScheduleFormSection
  void SubscribeProperties(Model* model) override;
  void BuildFrame() override;
  void OnActivate() override;
  void OnDeactivate() override;
  void ClosePopups(IHVElement* target) override;
  void CompleteRequest(Variant& request) override;
  void Prefill(const Variant& meeting) override;
  bool OnViewEvent(AppBaseView* sender, ViewEvent event, const Variant& argument,
                   Variant* reply) override;

  // "ScheduleButton" is enabled while no error of the form shows and no request runs.
  void UpdateScheduleButtonState();
  // Selects the first zone of the list with that id; nothing when none has it.
  void SelectTimeZoneById(std::string_view id);
  const std::string& time_zone_id() const { return time_zone_id_; }
  // How the rows read and write instants, which the recurrence's end date shares.
  schedule_time::Zone zone() const { return {time_zone_enabled_, time_zone_offset_}; }

 private:
  struct RowElements {
    hv::Ref<IHVDatePicker> date;
    hv::Ref<IHVEdit> hour;
    hv::Ref<IHVEdit> minute;
  };

  RowElements& row(bool start) { return start ? start_ : end_; }
  const RowElements& row(bool start) const { return start ? start_ : end_; }

  // Element events.
  void OnStartDateChanged() { OnDateChanged(true); }
  void OnEndDateChanged() { OnDateChanged(false); }
  void OnDateChanged(bool start);
  void OnTimeEditChanged(IHVEdit* edit, bool is_hour, bool start);
  void OnTimeEditKey(IHVEdit* edit, bool is_hour, bool start, IZRData* data);
  void OnBeginTimeSelectClick() { OnTimeSelectClick(true); }
  void OnEndTimeSelectClick() { OnTimeSelectClick(false); }
  void OnTimeSelectClick(bool start);
  void OnTimeListItemClick(int index);
  void OnTimeZoneSelectClick();
  void OnTimeZoneItemClick(int index);

  // Properties.
  void OnTimeRecordUpdated(const Variant& record);
  void OnTimeZoneUpdated(const Variant& value);

  void ReadTimeEdits(bool start, int& hour, int& minute);
  uint64_t GetRowTime(bool start);
  // What the row's controls show, read in that zone.
  uint64_t RowTimeIn(bool start, const schedule_time::Zone& zone);
  std::tm TimeToFields(uint64_t time) const;
  void NormaliseTimeEdit(IHVEdit* edit, bool is_hour);
  void StepTimeEdit(IHVEdit* edit, bool is_hour, bool up);
  void FocusTimeEdit(int64_t key, bool start);
  void CheckTime(bool start);
  bool IsTimeWithinLimits(bool start);
  bool HasTimeChanged(bool start);
  void ShowTimeError(std::wstring_view text, bool start);
  bool IsStaticShown(std::wstring_view name);
  void SendPickedTime(uint64_t time, bool start);
  void SendCalendarTime(uint64_t time, bool start);

  void ApplyTimeRecord(const Variant& record, bool start);
  void ApplyWeekDayAndRange(const Variant& record, bool start);
  void SetWeekDayText(std::wstring_view text, bool start);
  void SetDateRange(uint64_t lower, uint64_t upper, bool start);
  void SetRowTime(uint64_t time, bool start);
  void SetTimeEdits(uint64_t time, bool start);
  // Without a day, the picker's own.
  void SetRowDate(std::optional<hv::Date> date, bool start);
  void CloseDropDownOutside(IHVDatePicker* picker);
  void StyleDatePicker(IHVDatePicker* picker);

  void ApplyTimeList(const Variant& data);
  void ApplyTimeZoneList(const Variant& value);
  void RefreshTimeZoneOffsets(const Variant& value);
  void SelectTimeZone(uint32_t index, bool initial);

  int GetTimeListCount() const;
  ATL::CComPtr<IHVFrame> GetTimeListFrame(const uikit::ItemRequest& request);
  int GetTimeZoneCount() const;
  ATL::CComPtr<IHVFrame> GetTimeZoneFrame(const uikit::ItemRequest& request);

  RowElements start_;
  RowElements end_;
  bool activated_once_ = false;
  Variant time_limits_;
  Variant begin_times_;
  Variant end_times_;
  Variant zone_dates_;
  Variant time_list_;
  int time_list_index_ = 0;
  bool time_list_for_start_ = true;
  bool time_from_list_ = false;
  bool updating_times_ = false;
  bool stepping_ = false;
  Variant time_zone_list_;
  uint32_t time_zone_index_ = 0;
  std::string time_zone_id_;
  int32_t time_zone_offset_ = 0;
  int32_t previous_time_zone_offset_ = 0;
  bool time_zone_enabled_ = false;
  COVListViewAdpaterPtr<ScheduleTimeSection> time_list_adapter_{
      this, &ScheduleTimeSection::GetTimeListCount, &ScheduleTimeSection::GetTimeListFrame};
  COVListViewAdpaterPtr<ScheduleTimeSection> time_zone_adapter_{
      this, &ScheduleTimeSection::GetTimeZoneCount, &ScheduleTimeSection::GetTimeZoneFrame};
  FormPopupList time_list_popup_;
  FormPopupList time_zone_popup_;
};
