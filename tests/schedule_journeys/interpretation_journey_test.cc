#include <gmock/gmock.h>

#include <ctime>

#include "demo/account/account.h"
#include "demo/core/text.h"
#include "demo/core/world.h"
#include "demo/interpretation/interpretation.h"
#include "demo/meeting/meeting.h"
#include "demo/schedule/schedule_service.h"
#include "hv/edit.h"
#include "hv/text.h"
#include "schedule_form/form_driving.h"
#include "support/client/client.h"
#include "util/text.h"

namespace {

// A new user books interpreters by phone: a bad number keeps its error on its own row, and the
// server refuses an interpreter who is no member of the organisation until the number is mended.
class ScheduleInterpretationJourney : public testing::Test {
 protected:
  hv::Ref<IHVFrame> Row(size_t index, const wchar_t* name) {
    return test::InterpreterRowElement(user_, index, name);
  }
  bool ShowsError(size_t index) { return !Row(index, L"PhoneErrorStatic")->IsHidden(); }
  void Retype(size_t index, std::wstring_view number) {
    user_.Fill(Row(index, L"SimultaneousEdit"), number);
    user_.Press(VK_TAB);
  }

  test::Client client_;
  test::Driver& user_ = client_.user;
};

TEST_F(ScheduleInterpretationJourney, ABadNumberKeepsItsErrorOnItsOwnRow) {
  demo::World::Get<demo::Account>().SignIn(demo::Account::Identity::kCompany);
  client_.Start();
  user_.Click("ScheduleBtn");
  user_.WaitUntilShown("scheduleWnd/ScheduleView");
  user_.Fill("scheduleWnd/SubjectEdit", L"Interpreted review");

  test::ScrollFormTo(user_, user_.Find("scheduleWnd/SimultaneousStatic"));
  user_.Click("scheduleWnd/SimultaneousBtn");
  user_.Click("scheduleWnd/AddSimultaneousBtn");
  user_.Type(L"2025550140");  // A member's.
  user_.Click("scheduleWnd/AddSimultaneousBtn");
  user_.Type(L"12");
  user_.Press(VK_TAB);
  user_.WaitUntilShown(Row(1, L"PhoneErrorStatic"));
  EXPECT_FALSE(ShowsError(0));

  // A number of the right form, but nobody's in the organisation.
  Retype(1, L"2025550199");
  EXPECT_FALSE(ShowsError(1));
  user_.Click("scheduleWnd/ScheduleButton");
  const std::wstring not_member = util::Utf8ToUtf16(demo::Text("IDS_DEMO_FORM_SIM_NOT_MEMBER"));
  user_.WaitForText(Row(1, L"PhoneErrorStatic"), not_member);
  EXPECT_FALSE(ShowsError(0));
  EXPECT_TRUE(user_.IsShown("scheduleWnd/ScheduleView"));

  // The error goes as soon as the number is mended, before the field is left.
  user_.Fill(Row(1, L"SimultaneousEdit"), L"2025550141");
  EXPECT_FALSE(ShowsError(1));
  user_.Press(VK_TAB);
  EXPECT_FALSE(ShowsError(1));
  user_.Click("scheduleWnd/ScheduleButton");
  user_.WaitForText("scheduleInviteWnd/scheduleCardFrame/Subject", L"Interpreted review");
}

// What the phone fields cannot take stays as typed, with the error beside it.
TEST_F(ScheduleInterpretationJourney, ANumberOrCodeThatIsNoneStaysAsTypedWithItsError) {
  demo::World::Get<demo::Account>().SignIn(demo::Account::Identity::kCompany);
  client_.Start();
  user_.Click("ScheduleBtn");
  user_.WaitUntilShown("scheduleWnd/ScheduleView");
  test::ScrollFormTo(user_, user_.Find("scheduleWnd/SimultaneousStatic"));
  user_.Click("scheduleWnd/SimultaneousBtn");
  user_.Click("scheduleWnd/AddSimultaneousBtn");
  constexpr wchar_t kLong[] = L"2025550140202555014020255";
  Retype(0, kLong);
  EXPECT_EQ(user_.Find<IHVEdit>(Row(0, L"SimultaneousEdit"))->GetText(), kLong);
  user_.WaitUntilShown(Row(0, L"PhoneErrorStatic"));

  Retype(0, L"2025550140");
  EXPECT_FALSE(ShowsError(0));
  user_.Fill(Row(0, L"SimAreaCode"), L"1x");
  user_.Press(VK_TAB);
  EXPECT_EQ(user_.Find<IHVEdit>(Row(0, L"SimAreaCode"))->GetText(), L"1x");
  user_.WaitUntilShown(Row(0, L"PhoneErrorStatic"));
}

// The host joins from home a meeting that was scheduled with an interpreter, and opens its
// interpretation window.
class BookedInterpretersJourney : public ScheduleInterpretationJourney {
 protected:
  void OpenInterpretationOfScheduledMeeting() {
    using demo::World;
    World::Get<demo::Account>().SignIn(demo::Account::Identity::kCompany);
    demo::ScheduleService& service = World::Get<demo::ScheduleService>();
    const std::time_t begin = std::time(nullptr) / 1800 * 1800 + 2 * 86'400;
    ASSERT_NE(service
                  .Schedule({.subject = "Interpreted review",
                             .begin = begin,
                             .end = begin + 1800,
                             .interpreters = {{.phone_area = colleague_.phone_area,
                                               .phone_no = colleague_.phone_no,
                                               .languages = {"en", "ja"}}}},
                            std::time(nullptr))
                  .meeting,
              nullptr);
    client_.Start();
    client_.ScrollHomeTo(test::Text(L"Interpreted review"));
    user_.DoubleClick(test::Text(L"Interpreted review"));
    user_.Click("scheduleCompleteView/JoinButton");
    user_.WaitUntil([] { return World::Get<demo::Meeting>().in_meeting(); });
    user_.WaitUntilShown("InMeetingWnd");
    user_.Click("moreButton");
    user_.Click(test::Text(util::Utf8ToUtf16(demo::Text("IDS_DEMO_INTERPRETATION_SETUP"))));
    user_.WaitUntilShown("SimultaneousWnd");
  }

  const demo::Colleague& colleague_ =
      demo::World::Get<demo::ScheduleService>().colleagues().front();
};

// They are listed by phone, with the languages that were booked, and interpretation starts with
// them.
TEST_F(BookedInterpretersJourney, TheMeetingJoinedFromHomeListsItsInterpreters) {
  OpenInterpretationOfScheduledMeeting();
  EXPECT_EQ(user_.TextOf("SimultaneousWnd/PhoneEdit"), util::Utf8ToUtf16(colleague_.phone_no));
  EXPECT_EQ(user_.TextOf("SimultaneousWnd/FromLangStatic"), L"English");
  EXPECT_EQ(user_.TextOf("SimultaneousWnd/ToLangStatic"), L"Japanese");
  user_.Click("SimultaneousWnd/StartSim");
  user_.WaitUntilShown("SimultaneousWnd/StopSim");
  EXPECT_TRUE(demo::World::Get<demo::Interpretation>().state->running);
}

using BookedInterpretersGallery = BookedInterpretersJourney;

TEST_F(BookedInterpretersGallery, TheInterpretationWindowOfAScheduledMeeting) {
  OpenInterpretationOfScheduledMeeting();
  user_.Shoot("interpretation_booked");
}

}  // namespace
