/*
 * Meetings and casts are started here from the tiles at home, with the whole client running, and
 * the demo meeting tells whether the right one was joined. The fixture signs in and waits for home
 * before each test. The last two tests need no client: they check the plain functions that group a
 * room code and find the sender program.
 */
#include <gtest/gtest.h>

#include "basalt/timer.h"
#include "demo/account/account.h"
#include "demo/meeting/meeting.h"
#include "home/sender_entry.h"
#include "support/client/client.h"
#include "support/started/started_copy.h"
#include "ui/main/home/cast_sender.h"
#include "ui/main/home/rooms_code.h"

namespace {

class QuickStart : public testing::Test {
 protected:
  void SetUp() override {
    demo::World::Get<demo::Account>().SignIn(demo::Account::Identity::kCompany);
    client_.Start();
    user_.WaitUntilShown("MeetingItemFrame");
  }

  test::Client client_;
  test::Driver& user_ = client_.user;
  demo::Meeting& meeting_ = demo::World::Get<demo::Meeting>();
};

TEST_F(QuickStart, MeetNowUsesTheChosenOptions) {
  user_.Hover("MenuBtn");
  // Below the tile, whose caption stays readable.
  EXPECT_GE(user_.Find("VideoSwitchBtn")->GetScreenRect().top,
            user_.Find("CreateBtn")->GetScreenRect().bottom);
  user_.Click("PmiSwitchBtn");
  user_.Click("VideoSwitchBtn");
  user_.Hover("PmiBtn");
  user_.WaitForText("CopyPmiStatic", L"Copy meeting ID");
  user_.MoveAway();
  // The options opened by hovering and go when the pointer leaves. What was chosen in them has to
  // outlast their window, as the meeting is started only afterwards.
  user_.WaitUntilGone("QuickMeetingSettingViewWnd");
  user_.Click("CreateBtn");
  user_.WaitUntil([&] { return meeting_.in_meeting(); });
  EXPECT_EQ(meeting_.info().code, demo::MeetingDirectory::kPersonalCode);
  EXPECT_TRUE(meeting_.roster.me().camera_on);
}

TEST_F(QuickStart, AClickOnTheArrowLeavesTheOptionsOpen) {
  const basalt::ManualClock clock;
  user_.Hover("MenuBtn");
  // Hovering has already opened the options, so the click must not close them again.
  user_.Click("MenuBtn");
  user_.Advance(1000);
  EXPECT_TRUE(user_.IsShown("VideoSwitchBtn"));
}

TEST_F(QuickStart, CopyingThePersonalIdSaysSo) {
  user_.Hover("MenuBtn");
  user_.Hover("PmiBtn");
  user_.Click("CopyPmiBtn");
  user_.WaitForText("ToastContent/Content", L"Meeting ID copied");
  EXPECT_TRUE(user_.IsShown("ToastContent/Content"));
}

TEST_F(QuickStart, ACastAsksForTheRoomsPassword) {
  user_.Click("ShareBtn");
  user_.Fill("RoomsCodeEdit", L"100-200301");
  user_.WaitForText("RoomsCodeEdit", L"100  200  301");
  user_.Click("CastInputWnd/PositiveButton");
  // The line break at the end sends the password from the keyboard, so no button is clicked.
  user_.Fill("PasswordInputDialog/PasswordEdit", L"2468\n");
  user_.WaitUntil([&] { return meeting_.in_meeting(); });
  user_.WaitUntilGone("CastInputWnd");
  EXPECT_EQ(meeting_.info().code, demo::MeetingDirectory::kPasswordCode);
}

TEST_F(QuickStart, TheRoomAppTakesTheCastOverOnceItIsInstalled) {
  user_.Click("ShareBtn");
  user_.Click("castMoreBtn");
  user_.WaitForText("ToastContent/Content", L"The room app isn't installed on this computer");

  const test::StartedCopy sender(L"qel_sender.exe");
  // The entry has the form of an icon path, a file and an index after a comma, from which
  // CastSenderPath takes the file.
  const test::SenderEntry entry(sender.path() + L",0");
  client_.shell.starts_programs = true;
  user_.Click("castMoreBtn");
  user_.WaitUntilGone("CastInputWnd");
  EXPECT_TRUE(user_.WaitUntil([&] { return sender.Arguments().has_value(); }));
}

using QuickStartGallery = QuickStart;

TEST_F(QuickStartGallery, TheOptionsAndTheCastWindow) {
  user_.Hover("MenuBtn");
  user_.Hover("PmiBtn");
  user_.WaitUntilShown("CopyPmiStatic");
  user_.Shoot("quick_meeting_options");
  user_.MoveAway();
  user_.WaitUntilGone("QuickMeetingSettingViewWnd");
  user_.Click("ShareBtn");
  user_.Fill("RoomsCodeEdit", L"100200301");
  user_.Shoot("cast_input");
}

TEST(CastInput, GroupsTheCodeAndKeepsTheCaret) {
  const RoomsCode typed = RegroupRoomsCode(L"abc-123 xyz", 5);
  EXPECT_EQ(typed.code, L"ABC123XYZ");
  EXPECT_EQ(typed.text, L"ABC  123  XYZ");
  // Four of the five characters before the caret are kept, A, B, C and 1, and the gap after the
  // first group adds two: 4 + 2 = 6.
  EXPECT_EQ(typed.caret, 6);
  // The code stops at 15 characters, so the caret ends behind five groups and four gaps: 15 + 8 =
  // 23.
  EXPECT_EQ(RegroupRoomsCode(L"0123456789abcdef", 16).caret, 23);
}

TEST(CastInput, FindsTheSenderInItsIconPath) {
  // Only the index after the file name is cut off, and the comma in the folder's name stays. A
  // path to another program gives an empty result.
  EXPECT_EQ(CastSenderPath(L"C:\\a,1\\qel_sender.exe,-2"), L"C:\\a,1\\qel_sender.exe");
  EXPECT_EQ(CastSenderPath(L"C:\\a,1\\qel_sender.exe"), L"C:\\a,1\\qel_sender.exe");
  EXPECT_EQ(CastSenderPath(L"C:\\other.exe,0"), L"");
}

}  // namespace
