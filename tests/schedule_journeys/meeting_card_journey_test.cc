/*
 * Follows one scheduled meeting from its row on home to its card and its form, and checks that the
 * shared schedule window shows the view that was asked for. The fixture puts the meeting into the
 * demo service before the client starts, and then finds its row by the subject.
 */
#include <gmock/gmock.h>

#include <ctime>

#include "demo/account/account.h"
#include "demo/core/world.h"
#include "demo/schedule/schedule_service.h"
#include "support/client/client.h"
#include "uikit/element/element_helpers.h"

namespace {

using demo::World;
using test::Text;

// The request below repeats this as narrow text; the two must agree, or the row is not found.
constexpr wchar_t kSubject[] = L"Design sync";

// A meeting that the user scheduled, on home's list, and the schedule window that home opens for
// it and for a new one.
class MeetingCardJourney : public testing::Test {
 protected:
  void StartWithScheduledMeeting() {
    World::Get<demo::Account>().SignIn(demo::Account::Identity::kCompany);
    const std::time_t begin = std::time(nullptr) / 1800 * 1800 + 2 * 86'400;
    const auto answer = World::Get<demo::ScheduleService>().Schedule(
        {.subject = "Design sync", .begin = begin, .end = begin + 1800}, std::time(nullptr));
    ASSERT_NE(answer.meeting, nullptr);
    // Kept so that a test can ask the service for the meeting after its row has gone.
    appointment_ = answer.meeting->appointment_id;
    client_.Start();
    client_.ScrollHomeTo(Text(kSubject));
  }

  void OpenCard() {
    user_.DoubleClick(Text(kSubject));
    user_.WaitForText("scheduleCompleteView/Subject", kSubject);
  }

  // The row's own menu button, which shows while the pointer is over the row.
  hv::Ref<IHVFrame> RowMenuButton() {
    // The pointer has to be on the row first, as the button is not shown otherwise.
    user_.Hover(Text(kSubject));
    // Climbs from the subject's text, so the nearest ancestor with a menu button wins. Starting
    // higher up could find another row's button.
    for (hv::Ref<IHVFrame> frame = user_.WaitUntilShown(Text(kSubject)); frame;
         frame = frame->GetParent()) {
      if (hv::Ref<IHVFrame> more = FindOptionalChild<IHVFrame>(frame, L"moreBtn")) return more;
    }
    // A fatal assertion needs a function that returns void, so the failure is added and null
    // returned.
    ADD_FAILURE() << "no menu button on the row";
    return nullptr;
  }

  test::Client client_;
  test::Driver& user_ = client_.user;
  uint64_t appointment_ = 0;
};

TEST_F(MeetingCardJourney, ScheduleOnHomeOpensTheForm) {
  StartWithScheduledMeeting();
  user_.Click("ScheduleBtn");
  user_.WaitUntilShown("scheduleWnd/ScheduleView");
  EXPECT_FALSE(user_.IsShown("scheduleCompleteView"));
  user_.Click("scheduleWnd/closebutton");
  user_.WaitUntilGone("scheduleWnd");
}

TEST_F(MeetingCardJourney, TheCardOffersMoreAndCancelsTheMeeting) {
  StartWithScheduledMeeting();
  OpenCard();
  EXPECT_FALSE(user_.IsShown("scheduleWnd/ScheduleView"));
  user_.Click("MoreOptButton");
  for (const char* button : {"ModifyButton", "PstnJoinButton", "CancelButton"}) {
    EXPECT_TRUE(user_.IsShown(button)) << button;
  }
  user_.Click("CancelButton");
  user_.WaitUntilGone("scheduleWnd");
  // Waiting for the row to go lets the cancellation finish before the service is asked.
  user_.WaitUntilGone(Text(kSubject));
  EXPECT_EQ(World::Get<demo::ScheduleService>().Find(appointment_), nullptr);
}

// From the card and from the row's menu alike, the form comes for that meeting.
TEST_F(MeetingCardJourney, ModifyingOpensTheFormForTheMeeting) {
  StartWithScheduledMeeting();
  OpenCard();
  user_.Click("MoreOptButton");
  user_.Click("ModifyButton");
  user_.WaitForText("scheduleWnd/SubjectEdit", kSubject);
  EXPECT_FALSE(user_.IsShown("scheduleCompleteView"));
  user_.Click("scheduleWnd/closebutton");
  // The first form must be gone, or its subject would satisfy the wait after the row's menu is
  // used.
  user_.WaitUntilGone("scheduleWnd");

  user_.Click(RowMenuButton());
  user_.Click(Text(L"Edit meeting"));
  user_.WaitForText("scheduleWnd/SubjectEdit", kSubject);
  EXPECT_FALSE(user_.IsShown("scheduleCompleteView"));
}

}  // namespace
