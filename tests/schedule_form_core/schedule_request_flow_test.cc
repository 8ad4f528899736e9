#include <gmock/gmock.h>

#include <ctime>

#include "basalt/timer.h"
#include "contract/pages.h"
#include "contract/schedule_form.h"
#include "demo/core/model.h"
#include "demo/core/world.h"
#include "demo/schedule/form/draft_meeting.h"
#include "demo/schedule/schedule_service.h"
#include "framework/app_sdk.h"
#include "schedule_form_core/section_stand_ins.h"
#include "support/demo/demo_world.h"
#include "support/gui/driver.h"
#include "support/gui/test_window.h"
#include "support/pages/recording_pages.h"
#include "ui/controller/route_tables.h"
#include "ui/schedule/form/schedule_meeting_view.h"
#include "uikit/view/view_holder.h"
#include "util/text.h"

namespace {

using namespace contract::schedule_form;
using demo::World;
using framework::Variant;
namespace page = contract::page;

// The form over the demo's scheduling service, filled as the user fills it: the subject typed,
// and the times as the model answers a choice of them.
class ScheduleRequestFlowTest : private test::SectionStandIns, public testing::Test {
 protected:
  ScheduleRequestFlowTest() {
    pages_.AnswerQuery(page::kMain, contract::query::kWindow, Variant(home_.get()));
    RegisterMainRoutes();
    form_ = MakeView<ScheduleMeetingView>(orvane::GetAppViewModel(kModelId));
    form_->Init({}, host_.get());
    form_->SendViewEventTo(form_.get(), ScheduleMeetingView::Event::kShow, Variant());
  }

  void Fill(std::wstring_view subject, std::time_t begin) {
    user_.Fill("SubjectEdit", subject);
    demo::DraftMeeting& draft = World::Get<demo::DraftMeeting>();
    draft.request.begin = begin;
    draft.request.end = begin + 3600;
    draft.changed.Emit();
    user_.RunUntilIdle();
  }

  std::time_t tomorrow_ = std::time(nullptr) / 1800 * 1800 + 86'400;
  basalt::ManualClock clock_;
  test::DemoWorld world_;
  test::RecordingPages pages_{page::kMain, page::kScheduleInvite};
  test::TestWindow home_{R"(<window name="Home" size="400 300"/>)"};
  test::TestWindow host_{R"(
      <window name="ScheduleWnd" size="600 680" layout="column">
        <use skin="ScheduleForm.xml|ScheduleView"/>
      </window>)"};
  ViewHolder<ScheduleMeetingView> form_;
  test::Driver user_;
};

TEST_F(ScheduleRequestFlowTest, TheButtonSpinsWhileTheServerAnswersAndTheInviteCardFollows) {
  Fill(L"Design review", tomorrow_);
  pages_.Take();
  user_.Click("ScheduleButton");
  EXPECT_TRUE(user_.IsShown("waitingFrame"));
  EXPECT_FALSE(user_.Find("ScheduleButton")->IsEnabled());

  clock_.Advance(demo::kServerDelayMs);
  user_.RunUntilIdle();
  EXPECT_FALSE(user_.IsShown("waitingFrame"));
  EXPECT_THAT(pages_.Take(),
              testing::Contains(test::RecordingPages::Command(page::kScheduleInvite, "show")));
  const Variant card = pages_.LastParams(page::kScheduleInvite);
  const demo::ScheduledMeeting* meeting =
      World::Get<demo::ScheduleService>().Find(static_cast<uint64_t>(card.GetInt64(kMeetingId)));
  ASSERT_NE(meeting, nullptr);
  EXPECT_EQ(meeting->request.subject, "Design review");
  EXPECT_EQ(meeting->request.begin, tomorrow_);
}

TEST_F(ScheduleRequestFlowTest, ARefusalIsToastedAndTheFormMaySendAgain) {
  Fill(L"Design review", std::time(nullptr) - 3600);
  user_.Click("ScheduleButton");
  clock_.Advance(demo::kServerDelayMs);
  user_.WaitForText(
      "ToastContent/Content",
      util::Utf8ToUtf16(demo::ScheduleService::RefusalText(demo::ScheduleRefusal::kTimeInPast)));
  EXPECT_TRUE(user_.Find("ScheduleButton")->IsEnabled());
  EXPECT_THAT(pages_.Take(), testing::Not(testing::Contains(
                                 test::RecordingPages::Command(page::kScheduleInvite, "show"))));

  Fill(L"Design review", tomorrow_);
  user_.Click("ScheduleButton");
  clock_.Advance(demo::kServerDelayMs);
  user_.RunUntilIdle();
  EXPECT_THAT(pages_.Take(),
              testing::Contains(test::RecordingPages::Command(page::kScheduleInvite, "show")));
}

}  // namespace
