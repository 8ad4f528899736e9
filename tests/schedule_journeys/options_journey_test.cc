#include <gmock/gmock.h>

#include "demo/account/account.h"
#include "demo/core/world.h"
#include "demo/schedule/schedule_service.h"
#include "hv/edit.h"
#include "schedule_form/form_driving.h"
#include "support/client/client.h"
#include "util/text.h"

namespace {

using test::Text;

constexpr wchar_t kSubject[] = L"设计评审 🎨 Design review";

// A new user schedules a meeting from home with a subject, a location, a password and options.
class ScheduleOptionsJourney : public testing::Test {
 protected:
  void OpenTheForm() {
    demo::World::Get<demo::Account>().SignIn(demo::Account::Identity::kCompany);
    client_.Start();
    user_.Click("ScheduleBtn");
    user_.WaitUntilShown("scheduleWnd/ScheduleView");
  }

  std::wstring EditText(const char* name) { return user_.Find<IHVEdit>(name)->GetText(); }

  test::Client client_;
  test::Driver& user_ = client_.user;
};

TEST_F(ScheduleOptionsJourney, TheSubjectLocationAndPasswordKeepTheirLimits) {
  OpenTheForm();
  // Chinese and emoji weigh two for each unit: what would pass the limit is refused as typed.
  user_.Fill("scheduleWnd/SubjectEdit", kSubject);
  user_.Type(L" with the whole design team of the harbour office");
  // The limit shows where the user types, and goes with the keyboard.
  user_.WaitForText(
      "TipsBubble/Content",
      L"The subject is as long as it can be: a letter counts one, other characters two");
  const std::wstring subject = EditText("scheduleWnd/SubjectEdit");
  EXPECT_THAT(subject, testing::StartsWith(kSubject));
  EXPECT_LE(demo::SubjectWeight(util::Utf16ToUtf8(subject)),
            demo::ScheduleService::kMaxSubjectWeight);

  // The location stops at its weight, and keeps the emoji that reaches it whole.
  user_.Fill("scheduleWnd/LocationEdit", L"Harbor room, 3rd floor, east wing 🌊 and more");
  user_.WaitUntilGone("TipsBubble");
  EXPECT_EQ(EditText("scheduleWnd/LocationEdit"), L"Harbor room, 3rd floor, east wing 🌊");

  // The server's pattern takes what is not a digit out of the password.
  user_.Click("scheduleWnd/PasswordButton");
  user_.Fill("scheduleWnd/PasswordEdit", L"24 68ab");
  EXPECT_EQ(EditText("scheduleWnd/PasswordEdit"), L"2468");

  test::ScrollFormTo(user_, user_.Find("scheduleWnd/watermarkBtn"));
  user_.Click("scheduleWnd/watermarkBtn");
  user_.WaitUntilShown("scheduleWnd/ScheduleWaterMarkBtn");
  user_.Click("scheduleWnd/EnterpriseRadioButton");
  EXPECT_TRUE(user_.Find<IHVCheckButton>("scheduleWnd/EnterpriseRadioButton")->IsChecked());
  EXPECT_FALSE(user_.Find<IHVCheckButton>("scheduleWnd/allMemberRadioButton")->IsChecked());

  user_.Click("scheduleWnd/ScheduleButton");
  user_.WaitForText("scheduleInviteWnd/scheduleCardFrame/Subject", subject);
}

}  // namespace
