// Calling a phone into the meeting from the invite window, on the demo's models.

#include <gtest/gtest.h>

#include "basalt/timer.h"
#include "demo/core/model.h"
#include "support/client/meeting_client.h"

namespace {

class PhoneInviteJourney : public testing::Test {
 protected:
  PhoneInviteJourney() {
    user_.WaitUntilShown("inviteButton");
    user_.Click("inviteButton");
    user_.WaitUntilShown("InviteWnd");
    user_.Click("pstnTabBtn");
    user_.WaitUntilShown("InviteWnd/PhoneNumberEdit");
  }

  test::MeetingClient client_;
  test::Driver& user_ = client_.user;
};

// A number too short is refused where it was typed, and kept; the name is asked for; a whole
// number with a name is called, and the form is emptied for the next.
TEST_F(PhoneInviteJourney, TheMeetingCallsAWholeNumberWithAName) {
  user_.Fill("InviteWnd/PhoneNumberEdit", L"20");
  user_.Click("NicknameEdit");
  user_.WaitForText("PhoneNumberErrorStatic", L"This number is too short");
  EXPECT_EQ(user_.TextOf("InviteWnd/PhoneNumberEdit"), L"20");

  user_.Click("InviteWnd/PhoneNumberEdit");
  user_.Type(L"79460321");
  EXPECT_FALSE(user_.IsShown("PhoneNumberErrorStatic"));
  user_.Click("PstnInviteButton");
  user_.WaitUntilShown("NicknameErrorIcon");
  EXPECT_EQ(user_.TextOf("InviteWnd/PhoneNumberEdit"), L"2079460321");

  user_.Click("NicknameEdit");
  user_.Type(L"Ada Quinn");
  EXPECT_FALSE(user_.IsShown("NicknameErrorIcon"));
  // Call waits for the server, and the call goes out.
  const basalt::ManualClock clock;
  user_.Click("PstnInviteButton");
  EXPECT_FALSE(user_.Find("PstnInviteButton")->IsEnabled());
  user_.Advance(demo::kServerDelayMs);
  user_.WaitForText("ToastContent/Content", L"Calling Ada Quinn…");
  user_.WaitUntil([this] { return user_.TextOf("InviteWnd/PhoneNumberEdit").empty(); });
  EXPECT_EQ(user_.TextOf("NicknameEdit"), L"");
}

}  // namespace
