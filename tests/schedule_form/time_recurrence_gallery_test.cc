/*
 * Pictures the form's time and recurrence rows, with their lists, calendar and errors, driven by
 * the demo's own model instead of a recording one. The fixture builds the view directly in a test
 * window and sends it the show event. Each test then opens one list after another in the same
 * form, so a list is dismissed before the next is opened.
 */
#include <gtest/gtest.h>

#include "contract/schedule_form.h"
#include "schedule_form/schedule_form_fixture.h"
#include "support/demo/demo_world.h"

namespace {

using namespace contract::schedule_form;
using framework::Variant;

// The form's time and recurrence rows as the demo fills them, in a window of the schedule
// window's size.
class ScheduleFormTimeGallery : public testing::Test {
 protected:
  ScheduleFormTimeGallery() {
    form_ = MakeView<ScheduleMeetingView>(orvane::GetAppViewModel(kModelId));
    form_->Init(window_view_, host_.get());
    form_->SendViewEventTo(form_.get(), ScheduleMeetingView::Event::kShow, Variant());
  }

  // Declared first, so the demo exists before the constructor asks for the model and outlives the
  // form.
  test::DemoWorld world_;
  test::TestWindow host_{R"(
      <window name="ScheduleWnd" size="600 680" layout="column">
        <use skin="ScheduleForm.xml|ScheduleView"/>
      </window>)"};
  std::shared_ptr<test::RecordingParent> window_view_ = std::make_shared<test::RecordingParent>();
  ViewHolder<ScheduleMeetingView> form_;
  test::Driver user_;
};

TEST_F(ScheduleFormTimeGallery, TheRowsAndTheirLists) {
  user_.WaitUntilShown("TimeZoneSelectFrame");
  user_.Shoot("schedule_form_time");

  user_.Click("EndTimeSelectBtn");
  user_.WaitUntilShown("TimeListView");
  user_.Shoot("schedule_form_time_ends");
  // A press on a plain label closes the open list without choosing a row.
  user_.Click("StartTitleStatic");

  user_.Click("TimeZoneSelectBtn");
  user_.WaitUntilShown("TimeZoneListView");
  user_.Shoot("schedule_form_time_zones");
  user_.Click("StartTitleStatic");

  user_.Click("StartDate");
  user_.WaitUntilShown("DatePickerCalendar");
  user_.Shoot("schedule_form_time_calendar");
  user_.Press(VK_ESCAPE);

  // A start that has passed: the demo's error under its row.
  user_.Click("StartHourEdit");
  // From a start of 15:30 the two presses lead to 13:30, and the typed 0 then makes it 00:30 on
  // the same day.
  for (int hour = 0; hour < 2; ++hour) user_.Press(VK_DOWN);
  user_.Fill("StartHourEdit", L"0");
  user_.Shoot("schedule_form_time_error");
}

// Adds nothing to the fixture; it only gives the recurrence pictures a suite name of their own.
class ScheduleFormRecurrenceGallery : public ScheduleFormTimeGallery {};

TEST_F(ScheduleFormRecurrenceGallery, ASeriesByCountAndByDate) {
  user_.Click("PeriodMeetingButton");
  user_.WaitUntilShown("PeroidCountFrame");
  user_.Shoot("schedule_form_recurrence");

  user_.Click("PeriodEndTimeSelectBtn");
  user_.WaitUntilShown("PeroidRepeatRateListView");
  user_.Shoot("schedule_form_recurrence_rates");
  user_.Click("RepeatRateStatic");

  user_.Click("PeriodUntilRuleBtn");
  user_.WaitUntilShown("PeriodUntilRuleListView");
  user_.Shoot("schedule_form_recurrence_ends");
  user_.Click("PeriodEndTitleStatic1");

  user_.Fill("RepeatCountEdit", L"99");
  user_.WaitUntilShown("PeroidCountError");
  user_.Shoot("schedule_form_recurrence_count_error");
}

}  // namespace
