/*
 * Joins meetings through the join window of a whole client that runs on the demo's models. The
 * fixture signs in and starts the client, after which a test opens the window, enters a code and
 * waits for what the user would see. The client and the tests share the demo's state through
 * World, so a test can cut the network or leave the meeting directly and can check there whether
 * the join took place.
 */
#include <gtest/gtest.h>

#include "basalt/strings.h"
#include "demo/account/account.h"
#include "demo/application/preferences.h"
#include "demo/meeting/meeting.h"
#include "demo/meeting/network.h"
#include "pages/controller_manager.h"
#include "support/client/client.h"
#include "uikit/helper/hv_helper_func.h"

namespace {

using demo::World;

class JoinJourney : public testing::Test {
 protected:
  void SetUp() override {
    World::Get<demo::Account>().SignIn(demo::Account::Identity::kPersonal);
    client_.Start();
  }

  void OpenJoinWindow() {
    CallPage(contract::page::kJoin, contract::command::kShow);
    user_.WaitUntilShown("JoinWnd");
  }

  // Fill replaces what the field held, so a test can enter a second code after a refused one.
  void Enter(std::wstring_view code) {
    user_.Fill("MeetingCodeEdit", code);
    user_.Click("JoinWnd/JoinBtn");
  }

  test::Client client_;
  test::Driver& user_ = client_.user;
  demo::Meeting& meeting_ = World::Get<demo::Meeting>();
};

TEST_F(JoinJourney, AWrongCodeAndALostNetworkAreExplained) {
  OpenJoinWindow();
  Enter(L"999999999");
  user_.WaitForText("ToastContent/Content", L"There is no meeting with this ID.");
  EXPECT_FALSE(user_.Find("JoinWnd/JoinBtn")->IsEnabled());

  // Cut only after the first refusal has been shown, so the two toasts, told apart by their text,
  // come from different causes.
  World::Get<demo::Network>().up.Set(false);
  Enter(L"100200300");
  user_.WaitForText("ToastContent/Content", L"You're offline. Check your network and try again.");
  EXPECT_FALSE(meeting_.in_meeting());
}

TEST_F(JoinJourney, AProtectedMeetingIsJoinedAtTheSecondTryAndRemembered) {
  OpenJoinWindow();
  Enter(L"100200301");
  // The line break at the end acts as Enter and sends the password.
  user_.Fill("PasswordInputDialog/PasswordEdit", L"1111\n");
  user_.WaitUntilShown("PasswordErrorStatic");
  user_.Fill("PasswordInputDialog/PasswordEdit", L"2468\n");
  user_.WaitUntilGone("JoinWnd");
  EXPECT_TRUE(meeting_.in_meeting());

  meeting_.Leave();
  // The next step waits for the window that follows a meeting, so that the join window is not
  // opened while the meeting is still closing.
  user_.WaitUntilShown("LoadingWnd");
  OpenJoinWindow();
  user_.Click("historyBtn");
  user_.Click("HistoryMeetingListItem");
  // The chosen row fills the field in its grouped form, with two blanks between the groups.
  user_.WaitForText("MeetingCodeEdit", L"100  200  301");
}

TEST_F(JoinJourney, TheLinkInAnInvitationJoinsItsMeetingAsItIsPasted) {
  const auto meeting =
      World::Get<demo::MeetingDirectory>().Find(demo::MeetingDirectory::kOrdinaryCode);
  ASSERT_TRUE(meeting);
  const std::string link = meeting->join_url();
  EXPECT_TRUE(link.starts_with("https://")) << link;
  ASSERT_TRUE(hv::helper::CopyTextToClipboard(basalt::ToWide(link)));
  OpenJoinWindow();
  user_.Click("MeetingCodeEdit");
  user_.Press({VK_CONTROL, 'V'});
  // The field reduces the pasted link to the code within it before Join is pressed.
  user_.WaitForText("MeetingCodeEdit", L"100  200  300");
  user_.Click("JoinWnd/JoinBtn");
  user_.WaitUntil([&] { return meeting_.in_meeting(); });
  EXPECT_EQ(meeting_.info().code, demo::MeetingDirectory::kOrdinaryCode);
}

using JoinGallery = JoinJourney;

// Takes pictures at three stages and checks no values; the alias gives it a suite name of its own
// on the same fixture.
TEST_F(JoinGallery, TheWindowItsHistoryAndThePassword) {
  // Stored before the window opens, so that the history has three rows to show.
  World::Get<demo::Preferences>().SetPersonal(
      demo::Preferences::kRecentMeetingCodes,
      framework::Variant::Array({"100200300", "100200303", "100200304"}));
  OpenJoinWindow();
  user_.Shoot("join");
  user_.Click("historyBtn");
  user_.Hover("HistoryMeetingListItem");
  user_.Shoot("join_history");
  // The second click closes the list again before the code is entered.
  user_.Click("historyBtn");
  Enter(L"100200301");
  user_.Fill("PasswordInputDialog/PasswordEdit", L"1111\n");
  user_.Shoot("join_password");
}

}  // namespace
