// The invite window as the demo fills it, opened from home and from a meeting.

#include <gtest/gtest.h>

#include "demo/account/account.h"
#include "demo/meeting/meeting_directory.h"
#include "invite_journeys/qr_decoder.h"
#include "support/client/client.h"
#include "support/client/meeting_client.h"
#include "support/gui/clipboard.h"
#include "support/gui/screenshots.h"

namespace {

using demo::World;

// A narrow string, as DecodeQrCode returns one; the copy test needs the same link in wide
// characters, because the window and the clipboard give wide text.
constexpr char kLinkOfOrdinaryMeeting[] = "https://meeting.orvane.example/j/100200300";

// The constructor signs in before it starts the client, then goes through the meeting item's menu,
// so each test begins with the invite window open.
class InviteFromHome : public testing::Test {
 protected:
  InviteFromHome() {
    World::Get<demo::Account>().SignIn(demo::Account::Identity::kCompany);
    client_.Start();
    user_.WaitUntilShown("MeetingItemFrame");
    user_.Hover("MeetingItemFrame");
    user_.Click("MeetingItemFrame/moreBtn");
    // The entry is found by its text, in whichever of the two languages the run uses.
    user_.Click(test::Text(test::InRunLanguage(L"Invite people", L"邀请")));
    user_.WaitUntilShown("InviteWnd");
  }

  test::Client client_;
  // Bound to a part of client_, which must therefore stay declared above it.
  test::Driver& user_ = client_.user;
};

TEST_F(InviteFromHome, TheQrCodeOnTheScreenScansAsTheMeetingsLink) {
  user_.WaitUntilShown("qrcodeImg");
  // The picture is captured only after the loading sign has gone, since a frame without the
  // finished code would decode to an empty string.
  user_.WaitUntil([this] { return !user_.IsShown("qr_code_loading"); });
  user_.Shoot("invite_qrcode");
  EXPECT_EQ(test::DecodeQrCode(*user_.Capture("qrcodeImg")), kLinkOfOrdinaryMeeting);
}

TEST_F(InviteFromHome, CopyPutsTheInvitationOnTheClipboard) {
  user_.Click("copyTabBtn");
  user_.WaitUntil([this] { return !user_.IsShown("loadingFrame"); });
  user_.Shoot("invite_copy");
  // Read before Copy is pressed, so that the clipboard is compared with what the window showed.
  const std::wstring invitation = user_.TextOf("Content");
  EXPECT_NE(invitation.find(L"100 200 300"), std::wstring::npos);
  EXPECT_NE(invitation.find(L"https://meeting.orvane.example/j/100200300"), std::wstring::npos);
  user_.Click("CopyInviteButton");
  EXPECT_EQ(test::ClipboardText(), invitation);
  user_.WaitUntilShown("ToastContent");

  user_.Click("pstnTabBtn");
  user_.WaitUntilShown("PhoneNumberEdit");
  user_.Shoot("invite_phone");
}

TEST(InviteFromMeeting, TheToolbarsInviteButtonOpensTheWindowForThisMeeting) {
  test::MeetingClient client(demo::MeetingDirectory::kPasswordCode);
  test::Driver& user = client.user;
  user.WaitUntilShown("inviteButton");
  user.Click("inviteButton");
  user.WaitUntilShown("InviteWnd");
  // The code ending in 301, not the 300 of the tests from home, shows that the window took the
  // meeting the client is in.
  EXPECT_NE(user.TextOf("panelTitle").find(L"100 200 301"), std::wstring::npos);
  user.WaitUntil([&] { return !user.IsShown("qr_code_loading"); });
  EXPECT_EQ(test::DecodeQrCode(*user.Capture("qrcodeImg")),
            "https://meeting.orvane.example/j/100200301");
}

}  // namespace
