/*
 * Shows a date as text and drops down a month calendar to choose another. Dates are turned into
 * day numbers for stepping and for filling the grid, then back again. Program calls go through
 * SelectDate without an event; ChooseByUser and StepDays fire one when the date really changes.
 * The calendar keeps a plain pointer to its picker, which must call Forget before it goes away or
 * replaces the calendar.
 */
#include "menu/date_picker.h"

#include <algorithm>
#include <ctime>
#include <cwchar>
#include <string_view>

#include "core/registry.h"
#include "hv/events.h"
#include "hv/theme.h"
#include "menu/marks.h"
#include "widgets/painting.h"

namespace hv {
namespace {

const KindRegistration kDatePicker = RegisterKind<DatePicker, IHVDatePicker>("date-picker");

constexpr int kArrowColumn = kMarkSize + 4;
constexpr int kDaysPerWeek = 7;
// Six rows are needed at worst: 31 days starting on a Saturday take 6 + 31 = 37 cells, more than
// five weeks hold.
constexpr int kWeeks = 6;
// Logical sizes of the calendar.
constexpr int kCellWidth = 36;
constexpr int kCellHeight = 30;
constexpr int kHeaderHeight = 36;
constexpr int kWeekDayHeight = 26;
constexpr int kDayRadius = 4;

// Reads %Y, %m, %d (%#m and %#d without a leading zero), %b and %B; other text stays as it is.
// Done here, since the C library's formatting refuses text outside its code page.
std::wstring FormatDate(std::wstring_view format, const Date& date) {
  std::wstring text;
  for (size_t at = 0; at < format.size(); ++at) {
    // A percent sign at the very end has no token and is copied.
    if (format[at] != L'%' || at + 1 == format.size()) {
      text += format[at];
      continue;
    }
    const bool bare = format[at + 1] == L'#' && at + 2 < format.size();
    // Moves `at` onto the token, and the loop then steps past it. March gives 03 for %m and 3 for
    // %#m.
    const wchar_t token = format[at += bare ? 2 : 1];
    wchar_t part[32] = {};
    if (token == L'Y') {
      std::swprintf(part, std::size(part), L"%d", date.year);
    } else if (token == L'm' || token == L'd') {
      std::swprintf(part, std::size(part), bare ? L"%d" : L"%02d",
                    token == L'm' ? date.month : date.day);
    } else if (token == L'b' || token == L'B') {
      // Only the month's name is asked for; the day and year merely complete a valid date.
      const std::tm fields = {.tm_mday = 1, .tm_mon = date.month - 1, .tm_year = 100};
      std::wcsftime(part, std::size(part), token == L'b' ? L"%b" : L"%B", &fields);
    } else {
      // An unknown token loses its percent sign, so %% gives a single one.
      part[0] = token;
    }
    text += part;
  }
  return text;
}

}  // namespace

// ---- The calendar -------------------------------------------------------------------------------

int64_t DaysFromCivil(const Date& date) {
  // Counts days from 1 January 1970, which is 0. Years are taken to start in March, so that a leap
  // day comes last and does not shift the months; January and February thus belong to the year
  // before.
  const int64_t year = date.month <= 2 ? date.year - 1 : date.year;
  // Division truncates toward zero, so negative years are moved down first: year -1 falls in era
  // -1, not 0.
  const int64_t era = (year >= 0 ? year : year - 399) / 400;
  const int64_t year_of_era = year - era * 400;
  // Months count from March as 0, and (153 * m + 2) / 5 is the number of days before month m: 31
  // for April, 61 for May.
  const int64_t day_of_year =
      (153 * (date.month + (date.month > 2 ? -3 : 9)) + 2) / 5 + date.day - 1;
  const int64_t day_of_era = year_of_era * 365 + year_of_era / 4 - year_of_era / 100 + day_of_year;
  // 400 years have 146097 days, and 719468 days lie between 1 March of year 0 and 1 January 1970.
  return era * 146097 + day_of_era - 719468;
}

Date CivilFromDays(int64_t days) {
  // The inverse of DaysFromCivil: first back to days since 1 March of year 0, then era, year,
  // month and day are split off in turn.
  days += 719468;
  const int64_t era = (days >= 0 ? days : days - 146096) / 146097;
  const int64_t day_of_era = days - era * 146097;
  // Leap days are taken out before dividing by 365. Day 1460, the leap day ending the fourth year,
  // gives 1459 / 365 = 3; without the correction it would land in year 4.
  const int64_t year_of_era =
      (day_of_era - day_of_era / 1460 + day_of_era / 36524 - day_of_era / 146096) / 365;
  const int64_t day_of_year =
      day_of_era - (365 * year_of_era + year_of_era / 4 - year_of_era / 100);
  const int64_t shifted_month = (5 * day_of_year + 2) / 153;
  const int day = static_cast<int>(day_of_year - (153 * shifted_month + 2) / 5 + 1);
  const int month = static_cast<int>(shifted_month < 10 ? shifted_month + 3 : shifted_month - 9);
  // January and February go back to the civil year that they open.
  return {static_cast<int>(year_of_era + era * 400 + (month <= 2 ? 1 : 0)), month, day};
}

int DaysInMonth(int year, int month) {
  // Century years are leap years only when 400 divides them: 2000 has 29 days in February, 1900
  // has 28.
  if (month == 2) return (year % 4 == 0 && year % 100 != 0) || year % 400 == 0 ? 29 : 28;
  return month == 4 || month == 6 || month == 9 || month == 11 ? 30 : 31;
}

Date ClampDate(Date date, const Date& min, const Date& max) {
  // The month comes first because the day's limit depends on it: 31 February 2023 becomes the
  // 28th. The excess is cut off, not carried into the next month. The year is limited only by
  // `min` and `max`.
  date.month = std::clamp(date.month, 1, 12);
  date.day = std::clamp(date.day, 1, DaysInMonth(date.year, date.month));
  if (date < min) return min;
  return max < date ? max : date;
}

// A month of days in a grid of six weeks, with the month's name and arrows to its neighbours.
class MonthCalendar : public Element {
 public:
  explicit MonthCalendar(DatePicker& picker) : picker_(&picker) {
    SetName(L"DatePickerCalendar");
    header_.SetFont(theme::GetFont("strong"));
    header_.SetAlignment({Align::kCenter, Align::kCenter});
    // Splits the names at single blanks, one for each column from Sunday on. When they run out,
    // `start` passes the end and the remaining labels stay empty: "Su Mo" fills two.
    size_t start = 0;
    const std::wstring& names = picker.week_days();
    for (Label& label : week_days_) {
      const size_t end = std::min(names.find(L' ', start), names.size());
      label.SetText(names.substr(std::min(start, names.size()), end - std::min(start, end)));
      label.SetFont(theme::GetFont("caption"));
      label.color().Set(kNormal, theme::GetColor("text-secondary"));
      label.SetAlignment({Align::kCenter, Align::kCenter});
      start = end + 1;
    }
    for (Label& label : days_) label.SetAlignment({Align::kCenter, Align::kCenter});
    EditLayoutParams().x.size = dpi::Scale(kCellWidth * kDaysPerWeek);
    // The grid is a fixed 252 by 242 logical pixels, whatever the month.
    EditLayoutParams().y.size = dpi::Scale(kHeaderHeight + kWeekDayHeight + kCellHeight * kWeeks);
  }

  void ShowMonth(const Date& month) {
    // The day is always 1, as DayAt counts its cells from there. Only the calendar moves; the
    // picker's own shown month stays.
    month_ = {month.year, month.month, 1};
    header_.SetText(FormatDate(picker_->month_format(), month_));
    for (int cell = 0; cell < kWeeks * kDaysPerWeek; ++cell) {
      days_[cell].SetText(std::to_wstring(DayAt(cell).day));
    }
    Invalidate();
  }

  // Called by the picker. Messages and painting are ignored from then on, as the calendar may
  // outlive it.
  void Forget() { picker_ = nullptr; }

  void HandleMessage(Message& message) override {
    if (!picker_) return;
    if (message.id == MessageId::kPointerMove) {
      Hover(CellAt(ScreenToLocal(message.point)));
    } else if (message.id == MessageId::kPointerLeave && message.sender == self()) {
      Hover(-1);
    } else if (message.id == MessageId::kLeftDown) {
      message.handled = true;
      Press(ScreenToLocal(message.point));
    }
  }

 protected:
  void PaintContent(xvisor::Canvas& canvas) override {
    if (!picker_) return;
    const Color text = theme::GetColor("text");
    header_.Paint(canvas, HeaderBox(), kNormal);
    DrawMark(canvas, Mark::kChevronLeft, ArrowBox(false), text);
    DrawMark(canvas, Mark::kChevronRight, ArrowBox(true), text);
    for (int column = 0; column < kDaysPerWeek; ++column) {
      week_days_[column].Paint(canvas, WeekDayBox(column), kNormal);
    }
    const Date chosen = picker_->GetDate();
    for (int cell = 0; cell < kWeeks * kDaysPerWeek; ++cell) {
      const Date day = DayAt(cell);
      // Slightly smaller than the cell, so that the fills of neighbouring days do not touch.
      const RECT box = Deflate(CellBox(cell), {2, 1, 2, 1});
      const float radius = ScaleExactly(kDayRadius);
      Color color = day.month == month_.month ? text : theme::GetColor("text-secondary");
      // The order sets the precedence: a day out of range shows neither choice nor hover, and the
      // chosen day shows no hover.
      if (!IsAllowed(day)) {
        color = theme::GetColor("placeholder");
      } else if (day == chosen) {
        canvas.FillRoundRect(box, radius, theme::GetColor("accent"));
        color = theme::GetColor("white");
      } else if (cell == hovered_) {
        canvas.FillRoundRect(box, radius, theme::GetColor("row-hover"));
      }
      days_[cell].color().Set(kNormal, color);
      days_[cell].Paint(canvas, box, kNormal);
    }
  }

 private:
  Date DayAt(int cell) const {
    const int64_t first = DaysFromCivil(month_);
    // The remainder may be negative, and adding 11 makes it positive while turning day 0, a
    // Thursday, into 4. The grid for January 1970 therefore starts four days earlier, on 28
    // December 1969.
    const int lead = static_cast<int>((first % kDaysPerWeek + 11) % kDaysPerWeek);  // Sunday 0.
    return CivilFromDays(first - lead + cell);
  }
  bool IsAllowed(const Date& day) const {
    // Both bounds are themselves allowed.
    return !(day < picker_->min_date()) && !(picker_->max_date() < day);
  }

  int Scaled(int logical) const { return dpi::Scale(logical); }
  RECT HeaderBox() const {
    // The five middle columns; the arrows take the first and the last.
    return MakeRect({Scaled(kCellWidth), 0}, {Scaled(kCellWidth * 5), Scaled(kHeaderHeight)});
  }
  RECT ArrowBox(bool next) const {
    // The box of the drawn mark, centred in ArrowArea, which is the larger target for presses.
    const int side = Scaled(kMarkSize);
    const int x = next ? Scaled(kCellWidth * 6) : 0;
    return MakeRect({x + (Scaled(kCellWidth) - side) / 2, (Scaled(kHeaderHeight) - side) / 2},
                    {side, side});
  }
  RECT ArrowArea(bool next) const {
    return MakeRect({next ? Scaled(kCellWidth * 6) : 0, 0},
                    {Scaled(kCellWidth), Scaled(kHeaderHeight)});
  }
  RECT WeekDayBox(int column) const {
    return MakeRect({Scaled(kCellWidth * column), Scaled(kHeaderHeight)},
                    {Scaled(kCellWidth), Scaled(kWeekDayHeight)});
  }
  RECT CellBox(int cell) const {
    // Added up in logical units and scaled once, so that rounding does not accumulate down the
    // rows.
    const int top = kHeaderHeight + kWeekDayHeight + kCellHeight * (cell / kDaysPerWeek);
    return MakeRect({Scaled(kCellWidth * (cell % kDaysPerWeek)), Scaled(top)},
                    {Scaled(kCellWidth), Scaled(kCellHeight)});
  }
  int CellAt(POINT point) const {
    // Uses the boxes that painting uses, so a press hits the day that is drawn there. The header
    // and the weekday names give -1.
    for (int cell = 0; cell < kWeeks * kDaysPerWeek; ++cell) {
      if (hv::Contains(CellBox(cell), point)) return cell;
    }
    return -1;
  }

  void Hover(int cell) {
    if (cell == hovered_) return;
    hovered_ = cell;
    Invalidate();
  }

  void Press(POINT point) {
    for (const bool next : {false, true}) {
      if (!hv::Contains(ArrowArea(next), point)) continue;
      // Months counted from year 0 carry over the year's end: December 2023 plus one is 24288,
      // which is 2024 and remainder 0, January.
      const int64_t months = month_.year * 12LL + month_.month - 1 + (next ? 1 : -1);
      return ShowMonth({static_cast<int>(months / 12), static_cast<int>(months % 12) + 1, 1});
    }
    const int cell = CellAt(point);
    if (cell < 0 || !IsAllowed(DayAt(cell))) return;
    // ChooseByUser closes the menu that contains this calendar, which must last until the call
    // returns.
    const Held<> held(this);
    picker_->ChooseByUser(DayAt(cell));
  }

  DatePicker* picker_;
  Date month_;
  // The cell under the pointer, or -1 for none.
  int hovered_ = -1;
  Label header_;
  std::array<Label, kDaysPerWeek> week_days_;
  std::array<Label, kWeeks * kDaysPerWeek> days_;
};

// ---- The picker ---------------------------------------------------------------------------------

DatePicker::DatePicker() : label_(MakePart<Static>("text")) {
  LayoutParams& label = label_->EditLayoutParams();
  label.x.fill = true;
  label.alignment = {Align::kStart, Align::kCenter};
  // Keeps the text clear of the arrow that PaintContent draws.
  label.margin.right = dpi::Scale(kArrowColumn);
  label_->SetMouseTransparent(true);
  AddPart(label_);
  ShowText();
}

void DatePicker::SelectDate(const Date& date) {
  // Clamped here, so that each caller may pass a date out of range. No event is fired.
  date_ = ClampDate(date, min_date(), max_date());
  shown_month_ = date_;
  ShowText();
}

void DatePicker::ShowDate(const Date& date) {
  // Changes the month on view but not the date, and is not held to the picker's minimum and
  // maximum.
  shown_month_ = ClampDate(date, {1, 1, 1}, {9999, 12, 31});
  if (IsDroppedDown()) calendar_->ShowMonth(shown_month_);
}

void DatePicker::SetMinDate(const Date& date) {
  min_ = ClampDate(date, {1, 1, 1}, {9999, 12, 31});
  // A bound that is not enabled is only stored. An enabled one may move the current date at once.
  if (min_enabled_) SelectDate(date_);
}

void DatePicker::SetMaxDate(const Date& date) {
  max_ = ClampDate(date, {1, 1, 1}, {9999, 12, 31});
  if (max_enabled_) SelectDate(date_);
}

void DatePicker::EnableMinDate(bool enable) {
  min_enabled_ = enable;
  // Disabling does not bring back a date that the bound had moved. The shown month returns to that
  // of the date.
  SelectDate(date_);
}

void DatePicker::EnableMaxDate(bool enable) {
  max_enabled_ = enable;
  SelectDate(date_);
}

bool DatePicker::IsDroppedDown() { return drop_down_ && drop_down_->IsOpen(); }

RECT DatePicker::GetDropDownRect() {
  return IsDroppedDown() ? drop_down_->GetScreenRect() : RECT{};
}

void DatePicker::CloseDropDown() {
  if (IsDroppedDown()) drop_down_->Close();
}

void DatePicker::ChooseByUser(const Date& date) {
  // Event handlers may let go of the picker, so it is held to the end.
  const Held<> held(this);
  // Closes even when the same date is chosen, and before the event, so that handlers find the
  // calendar closed.
  CloseDropDown();
  const Date chosen = ClampDate(date, min_date(), max_date());
  if (chosen == date_) return;
  SelectDate(chosen);
  FireEvent(event::kDateChanged);
}

void DatePicker::HandleMessage(Message& message) {
  if (message.id == MessageId::kLeftDown) {
    // A press toggles the calendar, whereas the keys only open it.
    IsDroppedDown() ? CloseDropDown() : DropDown();
  } else if (message.id == MessageId::kKeyDown) {
    message.handled = OnKeyDown(message.key);
  } else if (message.id == MessageId::kSysKeyDown && message.key == VK_DOWN) {
    message.handled = true;
    DropDown();
  }
}

bool DatePicker::OnKeyDown(UINT key) {
  switch (key) {
    case VK_UP:
      StepDays(-1);
      return true;
    case VK_DOWN:
      StepDays(1);
      return true;
    case VK_F4:
    case VK_SPACE:
      DropDown();
      return true;
    default:
      return false;
  }
}

void DatePicker::StepDays(int days) {
  // Going through day numbers crosses month ends correctly: 31 January plus one is 1 February. At
  // a bound the date stays and no event is fired.
  const Date next = ClampDate(CivilFromDays(DaysFromCivil(date_) + days), min_date(), max_date());
  if (next == date_) return;
  SelectDate(next);
  FireEvent(event::kDateChanged);
}

bool DatePicker::ApplyAttribute(const Attribute& attribute) {
  if (attribute.Is("date-format")) {
    date_format_ = attribute.AsText();
    ShowText();
  } else if (attribute.Is("month-format")) {
    // Read when a month is next shown, as the weekday names are when a calendar is next made; an
    // open one is not refreshed here.
    month_format_ = attribute.AsText();
  } else if (attribute.Is("week-days")) {
    week_days_ = attribute.AsText();
  } else if (attribute.Is("arrow-color")) {
    arrow_color_ = attribute.AsColor();
  } else {
    // Only the text's own attributes go to the label; the rest describe the picker as an element.
    const bool for_text = attribute.Is("font") || attribute.Is("font-size") ||
                          attribute.Is("font-weight") || attribute.IsStateful("color");
    return for_text ? label_->ApplyAttribute(attribute) : Element::ApplyAttribute(attribute);
  }
  return true;
}

void DatePicker::OnDestroy() {
  // Before the handles are dropped, since something else may still hold the calendar, as Press
  // does.
  if (calendar_) calendar_->Forget();
  drop_down_ = {};
  calendar_ = {};
}

void DatePicker::PaintContent(xvisor::Canvas& canvas) {
  DrawMark(canvas, Mark::kChevronDown, TrailingMarkBox(content_bounds()), arrow_color_);
}

void DatePicker::ShowText() {
  // Setting the text is skipped when it would not change.
  if (label_->GetText() != FormatDate(date_format_, date_))
    label_->SetText(FormatDate(date_format_, date_));
}

void DatePicker::DropDown() {
  if (IsDroppedDown() || IsDestroyed()) return;
  const Held<> held(this);
  // An earlier calendar may still exist after its menu closed, and must not reach the picker any
  // more.
  if (calendar_) calendar_->Forget();
  const Held<Menu> drop_down = drop_down_ = Menu::MakeTransient(this);
  if (!drop_down) return;
  ATL::CComPtr<MonthCalendar> calendar;
  // Attach adopts the new object without adding a reference, and the local pointer releases it on
  // return.
  calendar.Attach(new MonthCalendar(*this));
  calendar_ = calendar.Get();
  drop_down->AddFrame(calendar_->self(), nullptr);
  // Filled before the menu opens, so that its first painting has the month's days.
  calendar_->ShowMonth(shown_month_);

  const RECT picker = GetScreenRect();
  drop_down->PopupAt(self(), Deflate(picker, {dpi::Scale(drop_down_indent_), 0, 0, 0}),
                     MenuPlacement::kBelow);
}

}  // namespace hv
