#include <gtest/gtest.h>

#include <string>

#include "basalt/timer.h"
#include "demo/core/model.h"
#include "support/client/meeting_client.h"
#include "support/gui/clipboard.h"
#include "support/gui/focus.h"

namespace {

// The invite window with the keyboard alone: the toolbar's Invite by Space, the tabs by the
// arrows, the invitation copied by Enter, and a phone called by Enter.
class InviteKeyboardJourney : public testing::Test {
 protected:
  InviteKeyboardJourney() {
    TabTo("InMeetingWnd", L"inviteButton");
    user_.Press(VK_SPACE);
    user_.WaitUntilShown("InviteWnd");
    user_.WaitUntil([&] { return Focused("InviteWnd") == L"inviteTabctrl"; });
  }

  std::wstring Focused(const char* window) { return test::FocusedName(user_.Find(window)); }

  void TabTo(const char* window, const wchar_t* name, int most = 40) {
    ASSERT_TRUE(test::TabTo(user_, window, name, most)) << Focused(window);
  }

  test::MeetingClient client_;
  test::Driver& user_ = client_.user;
};

TEST_F(InviteKeyboardJourney, TheQrCodeAndTheCopiedInvitation) {
  user_.WaitUntilShown("InviteWnd/qrcodeImg");
  user_.Press(VK_RIGHT);
  user_.WaitUntilShown("InviteWnd/CopyInviteButton");
  // Enter presses the default button, Copy, which says so.
  user_.WaitUntil([&] { return !user_.TextOf("InviteWnd/Content").empty(); });
  user_.Press(VK_RETURN);
  user_.WaitForText("ToastContent/Content", L"The invitation is copied");
  EXPECT_NE(test::ClipboardText().find(L"Meeting code: 100 200 300"), std::wstring::npos);
  user_.Press(VK_ESCAPE);
  user_.WaitUntilGone("InviteWnd");
}

// Tab passes the empty fields without a word against them; Enter in the number calls.
TEST_F(InviteKeyboardJourney, EnterCallsThePhone) {
  user_.Press(VK_RIGHT);
  user_.Press(VK_RIGHT);
  user_.WaitUntilShown("InviteWnd/PhoneNumberEdit");
  TabTo("InviteWnd", L"PhoneNumberEdit", 6);
  user_.Press(VK_TAB);
  EXPECT_FALSE(user_.IsShown("InviteWnd/PhoneNumberErrorStatic"));
  EXPECT_FALSE(user_.IsShown("InviteWnd/NicknameErrorStatic"));

  TabTo("InviteWnd", L"NicknameEdit", 8);
  user_.Type(L"Ada Quinn");
  TabTo("InviteWnd", L"PhoneNumberEdit", 4);
  user_.Type(L"2079460321");
  const basalt::ManualClock clock;
  user_.Press(VK_RETURN);
  user_.Advance(demo::kServerDelayMs);
  user_.WaitForText("ToastContent/Content", L"Calling Ada Quinn…");
}

}  // namespace
