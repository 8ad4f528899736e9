#pragma once

#include <compare>

#include "hv/frame.h"
#include "hv/text.h"

namespace hv {

// A day of the Gregorian calendar; `month` runs from 1 to 12.
struct Date {
  int year = 1970;
  int month = 1;
  int day = 1;

  auto operator<=>(const Date&) const = default;
};

}  // namespace hv

// Shows a day, and drops down a month's calendar to choose another. <date-picker>.
// Only the user's choice of a day raises kDateChanged.
struct IHVDatePicker : virtual IHVControl {
  virtual hv::Date GetDate() = 0;
  // A day outside the allowed range, or one that does not exist, is moved into it.
  virtual void SelectDate(const hv::Date& date) = 0;
  // The month that the calendar shows when it drops down next, or now.
  virtual void ShowDate(const hv::Date& date) = 0;
  virtual void SetMinDate(const hv::Date& date) = 0;
  virtual void SetMaxDate(const hv::Date& date) = 0;
  virtual void EnableMinDate(bool enable) = 0;
  virtual void EnableMaxDate(bool enable) = 0;

  virtual bool IsDroppedDown() = 0;
  // The calendar's rectangle on the screen; empty while it is closed.
  virtual RECT GetDropDownRect() = 0;
  virtual void CloseDropDown() = 0;
  // Moves the calendar's left edge to the right of the picker's by so much; its right edge stays.
  virtual void SetDropDownIndent(int left) = 0;
  // The text that shows the day.
  virtual IHVStatic* GetLabel() = 0;
};

ATL_INTERFACE_ID(IHVDatePicker, "1F6C05A1-D8A8-4C9B-A841-27CF176B97E7");
