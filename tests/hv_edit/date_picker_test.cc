/*
 * Drives a date picker in a real window, once from code and once as a user with pointer and keys.
 * Both ways keep the date inside the calendar and the enabled limits, but the log shows that only
 * the user's changes raise the event.
 */
#include "hv/date_picker.h"

#include <gmock/gmock.h>

#include "event_log.h"
#include "hv/events.h"
#include "support/gui/calendar.h"
#include "support/gui/driver.h"
#include "support/gui/test_window.h"

namespace hv {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

class DatePickerTest : public testing::Test {
 protected:
  DatePickerTest() { log_.Watch(picker_, event::kDateChanged, "changed"); }

  const test::TestWindow window_{R"(<window size="400 360">
    <date-picker name="picker" x="20" y="20" width="200"/>
  </window>)"};
  const ATL::CComPtr<IHVDatePicker> picker_ = window_.Find<IHVDatePicker>(L"picker");
  test::EventLog log_;
  test::Driver user_;
};

TEST_F(DatePickerTest, KeepsItsDayInsideTheCalendarAndTheLimits) {
  // Month and day are each brought to the nearest valid value, the day by the length of its month:
  // 13/40 becomes 12/31, and day 0 becomes 1.
  const struct {
    Date selected;
    Date shown;
  } kCases[] = {
      {{2024, 2, 30}, {2024, 2, 29}},
      {{2023, 2, 29}, {2023, 2, 28}},
      {{2026, 13, 40}, {2026, 12, 31}},
      {{2026, 4, 0}, {2026, 4, 1}},
  };
  for (const auto& [selected, shown] : kCases) {
    picker_->SelectDate(selected);
    EXPECT_EQ(picker_->GetDate(), shown);
  }

  picker_->SetMinDate({2026, 3, 10});
  picker_->SetMaxDate({2026, 3, 20});
  picker_->SelectDate({2026, 3, 1});
  // A limit that is set but not enabled has no effect. Enabling it moves the date already
  // selected.
  EXPECT_EQ(picker_->GetDate(), (Date{2026, 3, 1}));
  picker_->EnableMinDate(true);
  EXPECT_EQ(picker_->GetDate(), (Date{2026, 3, 10}));
  picker_->EnableMaxDate(true);
  picker_->SelectDate({2026, 4, 1});
  EXPECT_EQ(picker_->GetDate(), (Date{2026, 3, 20}));
  EXPECT_THAT(log_.Take(), IsEmpty());
}

TEST_F(DatePickerTest, TheUsersChoiceOfADayIsTold) {
  picker_->SelectDate({2026, 3, 10});
  picker_->SetMaxDate({2026, 3, 11});
  picker_->EnableMaxDate(true);

  user_.Click("picker");
  ASSERT_TRUE(picker_->IsDroppedDown());
  // The 12th is past the limit.
  test::PickCalendarDay(user_, {2026, 3, 1}, {2026, 3, 12});
  // A day past the limit is not taken and leaves the calendar open. The single event below shows
  // that it was not told either.
  EXPECT_TRUE(picker_->IsDroppedDown());
  test::PickCalendarDay(user_, {2026, 3, 1}, {2026, 3, 11});
  EXPECT_FALSE(picker_->IsDroppedDown());
  EXPECT_EQ(picker_->GetDate(), (Date{2026, 3, 11}));
  EXPECT_THAT(log_.Take(), ElementsAre("changed"));

  // Up goes back to the 10th and Down returns to the 11th. The second Down meets the limit, so
  // three keys give two events.
  user_.Press(VK_UP);
  user_.Press(VK_DOWN);
  user_.Press(VK_DOWN);
  EXPECT_EQ(picker_->GetDate(), (Date{2026, 3, 11}));
  EXPECT_THAT(log_.Take(), ElementsAre("changed", "changed"));

  user_.Click("picker");
  EXPECT_TRUE(picker_->IsDroppedDown());
  // The rectangle is empty unless the calendar is open.
  EXPECT_NE(picker_->GetDropDownRect(), RECT{});
  user_.Press(VK_ESCAPE);
  EXPECT_FALSE(picker_->IsDroppedDown());
  EXPECT_EQ(picker_->GetDropDownRect(), RECT{});
  EXPECT_THAT(log_.Take(), IsEmpty());
}

}  // namespace
}  // namespace hv
