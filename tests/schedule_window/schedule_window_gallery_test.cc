/*
 * Pictures the schedule window on the demo world: with the form, with a meeting's card, and
 * covered during and after an export to Outlook. The fixture builds the window directly from its
 * views, and the tests switch it through the parameters of ShowWnd or by sending it the form's
 * export event.
 */
#include <gtest/gtest.h>
#include <objbase.h>

#include <ctime>

#include "basalt/timer.h"
#include "contract/pages.h"
#include "contract/schedule_complete.h"
#include "contract/schedule_form.h"
#include "demo/core/world.h"
#include "demo/schedule/schedule_service.h"
#include "link/outlook_stand_in.h"
#include "support/demo/demo_world.h"
#include "support/gui/driver.h"
#include "support/pages/recording_pages.h"
#include "ui/schedule/window/schedule_view.h"

namespace {

namespace card = contract::schedule_complete;
using framework::Variant;

// Begin and end are 3,600 apart, the length that the meeting scheduled below has too.
Variant Entry() {
  return Variant::Object({{card::kSubject, "Quarterly planning"},
                          {card::kEntryBegin, uint64_t{86'400}},
                          {card::kEntryEnd, uint64_t{90'000}}});
}

// The schedule window on the demo, with its two pages and its cover.
class ScheduleWindowGallery : public testing::Test {
 protected:
  ScheduleWindowGallery() {
    // COM has to be ready on this thread before the views are made.
    CoInitialize(nullptr);
    view_ = MakeView<ScheduleView>(
        orvane::GetAppViewModel(contract::schedule_form::kModelId),
        MakeView<ScheduleMeetingView>(orvane::GetAppViewModel(contract::schedule_form::kModelId)),
        MakeView<ScheduleCompleteView>(orvane::GetAppViewModel(card::kModelId)));
    view_->Init({}, nullptr);
  }
  ~ScheduleWindowGallery() override {
    // Members are destroyed only after this body, so without the reset the view would outlive COM.
    view_.Reset();
    CoUninitialize();
  }

  // Sends the event that the form would send, straight to the window, so no model has to ask for
  // the export.
  void ExportFromForm() {
    view_->ShowWnd(true, {});
    view_->SendViewEventTo(view_.get(), ScheduleMeetingView::WindowEvent::kCalendarShare, Entry());
  }

  test::DemoWorld world_;
  test::RecordingPages pages_{{contract::page::kSchedule, contract::page::kPstnNumbers,
                               contract::page::kIdentityVerification}};
  test::Driver user_;
  ViewHolder<ScheduleView> view_;
};

TEST_F(ScheduleWindowGallery, TheFormAndTheCard) {
  view_->ShowWnd(true, {});
  user_.WaitUntilShown("scheduleWnd/ScheduleView");
  user_.Shoot("schedule_form_window");

  // The integer division rounds down to a half hour, and a day is added: 1,000,000 becomes 999,000
  // and then 1,085,400. The begin is therefore always in the future.
  const std::time_t begin = std::time(nullptr) / 1800 * 1800 + 86'400;
  const auto answer =
      demo::World::Get<demo::ScheduleService>().Schedule({.subject = "Quarterly planning",
                                                          .location = "Harbor room",
                                                          .begin = begin,
                                                          .end = begin + 3600},
                                                         std::time(nullptr));
  // Stops the test here, because the id is read through this pointer below.
  ASSERT_NE(answer.meeting, nullptr);
  // The same window is shown again; kFromWhere makes it change from the form to the card.
  view_->ShowWnd(
      true,
      Variant::Object({{card::kFromWhere, card::kFromHomeList},
                       {card::kMeetingId, static_cast<int64_t>(answer.meeting->appointment_id)}}));
  user_.WaitUntilShown("scheduleCompleteView/Subject");
  user_.Shoot("schedule_form_window_card");
}

// Outlook takes long enough for the picture.
TEST_F(ScheduleWindowGallery, WhileOutlookTakesTheMeeting) {
  // Nothing advances this clock, so the export's own time limit cannot replace the waiting cover
  // with the failure.
  const basalt::ManualClock clock;
  const OutlookStandIn outlook(/*refused=*/L"", /*slow=*/L"Display", /*slow_ms=*/5000);
  ASSERT_TRUE(outlook.ready());
  ExportFromForm();
  user_.WaitUntilShown("MaskFrame");
  user_.Shoot("schedule_form_window_exporting");
}

// No OutlookStandIn is made here, which is what makes the export fail.
TEST_F(ScheduleWindowGallery, WhenOutlookFails) {
  ExportFromForm();
  // The icon belongs to the failed state, so waiting for it keeps the picture from showing the
  // export still running.
  user_.WaitUntilShown("LoadingIcon");
  user_.Shoot("schedule_form_window_failed");
}

}  // namespace
