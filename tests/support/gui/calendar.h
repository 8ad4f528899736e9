// The calendar that a date picker drops down draws its days and its arrows itself, without an
// element for each. These click them as a user would, by the day that they show.
#pragma once

#include "hv/date_picker.h"
#include "support/gui/driver.h"

namespace test {

// In the calendar that is open on the month of `shown`, steps with its arrows to the month of
// `day`, and clicks the day.
void PickCalendarDay(Driver& user, const hv::Date& shown, const hv::Date& day);

}  // namespace test
