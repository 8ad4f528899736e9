#include <gtest/gtest.h>

#include "contract/schedule_complete.h"
#include "demo/core/world.h"
#include "demo/schedule/schedule_service.h"
#include "support/demo/demo_world.h"
#include "support/gui/driver.h"
#include "support/gui/test_window.h"
#include "support/pages/recording_pages.h"
#include "ui/schedule/cards/schedule_complete_view.h"
#include "uikit/view/view_holder.h"

namespace {

using namespace contract::schedule_complete;
using demo::World;
using framework::Variant;

// The card of a meeting that the user scheduled, as the demo fills it, in a window of the schedule
// window's size.
class ScheduleCompleteGallery : public testing::Test {
 protected:
  void ShowScheduled(demo::MeetingRequest request) {
    const std::time_t now = std::time(nullptr);
    const auto answer = World::Get<demo::ScheduleService>().Schedule(request, now);
    ASSERT_NE(answer.meeting, nullptr);
    view_ = MakeView<ScheduleCompleteView>(orvane::GetAppViewModel(kModelId));
    view_->Init({}, window_.get());
    const auto item =
        Variant::Object({{kMeetingId, static_cast<int64_t>(answer.meeting->appointment_id)}});
    view_->SendViewEventTo(view_.get(), ScheduleCompleteView::Event::kShow,
                           Variant::Object({{kFromWhere, kFromHomeList}, {kMeetingItem, item}}));
    user_.RunUntilIdle();
  }

  static demo::MeetingRequest Request() {
    const std::time_t start = std::time(nullptr) / 1800 * 1800 + 86400;
    const auto colleagues = World::Get<demo::ScheduleService>().colleagues();
    return {.subject = "Quarterly planning with the design and research teams",
            .location = "Harbor room, 4th floor",
            .password = "2468",
            .begin = start,
            .end = start + 5400,
            .invitees = {colleagues[0].name, colleagues[1].name, colleagues[2].name},
            .hosts = {colleagues[3].name},
            .interpreters = {{.phone_area = colleagues[4].phone_area,
                              .phone_no = colleagues[4].phone_no,
                              .languages = {"English", "中文"}}}};
  }

  test::DemoWorld world_;
  test::RecordingPages pages_;
  test::TestWindow window_{R"(
      <window name="ScheduleWnd" size="560 680" layout="column">
        <use skin="ScheduleComplete.xml|scheduleCompleteView"/>
      </window>)"};
  ViewHolder<ScheduleCompleteView> view_;
  test::Driver user_;
};

TEST_F(ScheduleCompleteGallery, AScheduledMeeting) {
  ShowScheduled(Request());
  user_.Shoot("schedule_complete");
  user_.Click("MoreOptButton");
  user_.Click("ExpandBtn");
  user_.Click("ToggleAllMemberButton");
  user_.Shoot("schedule_complete_unfolded");
}

}  // namespace
