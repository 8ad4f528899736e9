#pragma once

#include <array>
#include <string>

#include "hv/date_picker.h"
#include "menu/menu.h"
#include "widgets/label.h"
#include "widgets/static.h"

namespace hv {

// Days counted from 1970-01-01, and back, in the proleptic Gregorian calendar.
int64_t DaysFromCivil(const Date& date);
Date CivilFromDays(int64_t days);
int DaysInMonth(int year, int month);
// The same day moved into [min, max], and first into its month.
Date ClampDate(Date date, const Date& min, const Date& max);

class MonthCalendar;

class DatePicker : public Kind<IHVDatePicker> {
 public:
  DatePicker();

  // IHVDatePicker
  Date GetDate() override { return date_; }
  void SelectDate(const Date& date) override;
  void ShowDate(const Date& date) override;
  void SetMinDate(const Date& date) override;
  void SetMaxDate(const Date& date) override;
  void EnableMinDate(bool enable) override;
  void EnableMaxDate(bool enable) override;
  bool IsDroppedDown() override;
  RECT GetDropDownRect() override;
  void CloseDropDown() override;
  void SetDropDownIndent(int left) override { drop_down_indent_ = left; }
  IHVStatic* GetLabel() override { return label_; }

  // Element
  void HandleMessage(Message& message) override;
  bool ApplyAttribute(const Attribute& attribute) override;
  bool AcceptsClick() const override { return true; }
  bool IsPushButton() const override { return false; }
  bool IsFocusable() const override { return true; }

  // For the calendar.
  Date min_date() const { return min_enabled_ ? min_ : Date{1, 1, 1}; }
  Date max_date() const { return max_enabled_ ? max_ : Date{9999, 12, 31}; }
  const std::wstring& week_days() const { return week_days_; }
  const std::wstring& month_format() const { return month_format_; }
  void ChooseByUser(const Date& date);

 protected:
  void OnDestroy() override;
  void PaintContent(xvisor::Canvas& canvas) override;

 private:
  void ShowText();
  void DropDown();
  bool OnKeyDown(UINT key);
  void StepDays(int days);

  Date date_;
  Date shown_month_;
  Date min_;
  Date max_;
  bool min_enabled_ = false;
  bool max_enabled_ = false;
  int drop_down_indent_ = 0;
  std::wstring date_format_ = L"%Y-%m-%d";
  std::wstring month_format_ = L"%B %Y";
  std::wstring week_days_ = L"S M T W T F S";
  Color arrow_color_ = 0;
  Held<Static> label_;
  Held<Menu> drop_down_;
  Held<MonthCalendar> calendar_;
};

}  // namespace hv
