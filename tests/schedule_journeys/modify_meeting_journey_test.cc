#include <gmock/gmock.h>

#include <ctime>

#include "demo/account/account.h"
#include "demo/core/world.h"
#include "demo/schedule/schedule_service.h"
#include "support/client/client.h"

namespace {

using demo::World;
using test::Text;

constexpr wchar_t kSubject[] = L"Design sync";

// A meeting that the user scheduled is modified from home, and the server refuses the change.
class ModifyMeetingJourney : public testing::Test {
 protected:
  void StartWithScheduledMeeting() {
    World::Get<demo::Account>().SignIn(demo::Account::Identity::kCompany);
    const std::time_t begin = std::time(nullptr) / 1800 * 1800 + 2 * 86'400;
    const auto answer = World::Get<demo::ScheduleService>().Schedule(
        {.subject = "Design sync", .location = "Harbor room", .begin = begin, .end = begin + 1800},
        std::time(nullptr));
    ASSERT_NE(answer.meeting, nullptr);
    appointment_ = answer.meeting->appointment_id;
    client_.Start();
    user_.WaitUntilShown("MeetingItemFrame");
    for (int turn = 0; turn < 10 && !user_.IsShown(Text(kSubject)); ++turn) {
      user_.Wheel("MeetingListListView", -4);
      user_.WaitUntilGone("LoadingMoreFrame");
    }
  }

  test::Client client_;
  test::Driver& user_ = client_.user;
  uint64_t appointment_ = 0;
};

TEST_F(ModifyMeetingJourney, TheFormIsPrefilledAndARefusalIsToastedWithTheInputKept) {
  StartWithScheduledMeeting();
  user_.DoubleClick(Text(kSubject));
  user_.WaitForText("scheduleCompleteView/Subject", kSubject);
  user_.Click("MoreOptButton");
  user_.Click("ModifyButton");
  user_.WaitForText("scheduleWnd/SubjectEdit", kSubject);

  // Someone else cancels it meanwhile.
  ASSERT_TRUE(World::Get<demo::ScheduleService>().Cancel(appointment_));
  user_.Fill("scheduleWnd/SubjectEdit", L"Design sync, moved");
  user_.Click("scheduleWnd/ScheduleButton");
  user_.WaitForText("ToastContent/Content", L"This meeting no longer exists.");
  EXPECT_TRUE(user_.IsShown("scheduleWnd/ScheduleView"));
  EXPECT_EQ(user_.TextOf("scheduleWnd/SubjectEdit"), L"Design sync, moved");
  EXPECT_TRUE(user_.Find("scheduleWnd/ScheduleButton")->IsEnabled());
}

}  // namespace
