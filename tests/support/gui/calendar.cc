#include "support/gui/calendar.h"

#include <chrono>

#include "hv/dpi.h"

namespace test {
namespace {

// The calendar's design lengths: a row of the month's name and arrows, one of the week's days, and
// six weeks of cells, the week beginning on Sunday.
constexpr int kCellWidth = 36;
constexpr int kHeaderHeight = 36;
constexpr int kWeekDayHeight = 26;
constexpr int kCellHeight = 30;
constexpr int kDaysPerWeek = 7;

// On the screen, at the display's scale.
POINT CellCentre(const RECT& box, int column, int top, int height) {
  return {box.left + hv::dpi::Scale(kCellWidth * column + kCellWidth / 2),
          box.top + hv::dpi::Scale(top + height / 2)};
}

// 0 for Sunday.
int WeekDayOfFirst(const hv::Date& day) {
  using namespace std::chrono;
  const year_month_day first{year{day.year}, month{static_cast<unsigned>(day.month)},
                             std::chrono::day{1}};
  return static_cast<int>(weekday{sys_days{first}}.c_encoding());
}

}  // namespace

void PickCalendarDay(Driver& user, const hv::Date& shown, const hv::Date& day) {
  const RECT box = user.WaitUntilShown("DatePickerCalendar")->GetScreenRect();
  const int months = (day.year - shown.year) * 12 + day.month - shown.month;
  const POINT arrow = CellCentre(box, months < 0 ? 0 : kDaysPerWeek - 1, 0, kHeaderHeight);
  for (int step = 0; step < (months < 0 ? -months : months); ++step) user.ClickAt(arrow);
  const int cell = WeekDayOfFirst(day) + day.day - 1;
  user.ClickAt(CellCentre(box, cell % kDaysPerWeek,
                          kHeaderHeight + kWeekDayHeight + kCellHeight * (cell / kDaysPerWeek),
                          kCellHeight));
}

}  // namespace test
