// The general tab's switches for joining, set from home, held over a restart and read by the next
// meeting that starts from home.

#include <gtest/gtest.h>

#include "demo/account/account.h"
#include "demo/application/preferences.h"
#include "demo/meeting/meeting.h"
#include "hv/button.h"
#include "support/client/client.h"

namespace {

using test::Text;

constexpr wchar_t kCameraSwitch[] = L"Turn on my camera when I join a meeting";
constexpr wchar_t kMuteSwitch[] = L"Mute my microphone when I join a meeting";

class JoinSwitchesJourney : public testing::Test {
 protected:
  JoinSwitchesJourney() {
    demo::World::Get<demo::Account>().SignIn(demo::Account::Identity::kPersonal);
    client_.Start();
  }

  void OpenGeneralTab() {
    user_.Click("front_view/MainSettingButton");
    user_.WaitUntilShown("TabFrameMeeting");
  }

  void CloseSettings() {
    user_.Press(VK_ESCAPE);
    user_.WaitUntilGone("SettingMainWnd");
  }

  // By the button of home's element `button`: the meeting in progress at the top of the list, or a
  // new one.
  const demo::Member& JoinFromHome(const char* button = "MeetingItemFrame/enterBtn") {
    user_.Click(button);
    const demo::Meeting& meeting = demo::World::Get<demo::Meeting>();
    user_.WaitUntil([&] { return meeting.in_meeting(); });
    return meeting.roster.me();
  }

  test::Client client_;
  test::Driver& user_ = client_.user;
};

TEST_F(JoinSwitchesJourney, HoldOverARestartAndStartTheMeetingJoinedFromHome) {
  OpenGeneralTab();
  user_.Click(Text(kCameraSwitch));
  user_.Click(Text(kMuteSwitch));
  CloseSettings();

  client_.Restart();
  OpenGeneralTab();
  EXPECT_TRUE(user_.Find<IHVCheckButton>(Text(kCameraSwitch))->IsChecked());
  EXPECT_FALSE(user_.Find<IHVCheckButton>(Text(kMuteSwitch))->IsChecked());
  CloseSettings();

  const demo::Member& me = JoinFromHome();
  EXPECT_TRUE(me.camera_on);
  EXPECT_TRUE(me.mic_on);
}

// Left as they come, the switches start the meeting with the camera off and the microphone muted.
TEST_F(JoinSwitchesJourney, ByDefaultTheMeetingStartsWithTheCameraOffAndTheMicrophoneMuted) {
  const demo::Member& me = JoinFromHome();
  EXPECT_FALSE(me.camera_on);
  EXPECT_FALSE(me.mic_on);
  EXPECT_TRUE(me.audio_connected);
}

// "Meet now" has a camera switch of its own in its menu, which holds over the general tab's.
TEST_F(JoinSwitchesJourney, MeetNowKeepsTheCameraChoiceOfItsMenu) {
  demo::World::Get<demo::Preferences>().Set(demo::Preferences::kJoinWithCamera, true);
  EXPECT_FALSE(JoinFromHome("CreateBtn").camera_on);
}

}  // namespace
