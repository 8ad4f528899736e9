#include <gmock/gmock.h>

#include "demo/account/account.h"
#include "demo/core/text.h"
#include "demo/core/world.h"
#include "demo/schedule/schedule_service.h"
#include "hv/edit.h"
#include "hv/scroll.h"
#include "schedule_form/form_driving.h"
#include "support/client/client.h"
#include "util/text.h"

namespace {

constexpr char kToast[] = "ToastContent/Content";

bool LiesInView(test::Driver& user, const char* name) {
  const RECT view = user.Find("scheduleWnd/ScheduleScrollView")->GetScreenRect();
  const RECT field = user.Find(name)->GetScreenRect();
  return field.top >= view.top && field.bottom <= view.bottom;
}

// A new user schedules with a password that the server refuses while its field is scrolled out of
// sight: the refusal is told, the form brings the field back into view with the keyboard in it and
// keeps what was typed, and the mended password is taken.
TEST(ScheduleRefusalJourney, TheFieldThatTheServerRefusedComesIntoViewAsTyped) {
  test::Client client;
  test::Driver& user = client.user;
  demo::World::Get<demo::Account>().SignIn(demo::Account::Identity::kCompany);
  client.Start();
  user.Click("ScheduleBtn");
  user.WaitUntilShown("scheduleWnd/ScheduleView");
  user.Fill("scheduleWnd/SubjectEdit", L"Budget review");
  user.Click("scheduleWnd/PasswordButton");
  user.Fill("scheduleWnd/PasswordEdit", L"1234567");

  // Interpreters, who are members, make the form longer than its window.
  test::ScrollFormTo(user, user.Find("scheduleWnd/SimultaneousStatic"));
  user.Click("scheduleWnd/SimultaneousBtn");
  for (const wchar_t* number : {L"2025550140", L"2025550141", L"2025550142"}) {
    user.Click("scheduleWnd/AddSimultaneousBtn");
    user.Type(number);
  }
  const auto scroll = user.Find<IHVScrollView>("scheduleWnd/ScheduleScrollView");
  scroll->SetScrollPos({0, scroll->GetContentRect().bottom});
  user.RunUntilIdle();
  ASSERT_FALSE(LiesInView(user, "scheduleWnd/PasswordEdit"));

  user.Click("scheduleWnd/ScheduleButton");
  user.WaitForText(kToast, util::Utf8ToUtf16(demo::ScheduleService::RefusalText(
                               demo::ScheduleRefusal::kPasswordBreaksPattern)));
  EXPECT_TRUE(LiesInView(user, "scheduleWnd/PasswordEdit"));
  EXPECT_TRUE(user.Find("scheduleWnd/PasswordEdit")->HasFocus());
  EXPECT_EQ(user.Find<IHVEdit>("scheduleWnd/PasswordEdit")->GetText(), L"1234567");
  EXPECT_EQ(user.Find<IHVEdit>("scheduleWnd/SubjectEdit")->GetText(), L"Budget review");

  user.Press(VK_BACK);
  user.Click("scheduleWnd/ScheduleButton");
  user.WaitForText("scheduleInviteWnd/scheduleCardFrame/Subject", L"Budget review");
}

}  // namespace
