// The settings window on the demo, opened in a meeting.

#include <gtest/gtest.h>

#include "contract/pages.h"
#include "demo/application/preferences.h"
#include "hv/button.h"
#include "hv/combo_box.h"
#include "hv/window.h"
#include "pages/controller_manager.h"
#include "support/client/client.h"
#include "support/client/meeting_client.h"

namespace {

class SettingJourney : public testing::Test {
 protected:
  SettingJourney() {
    user_.WaitUntilShown("micButton");
    CallPage(contract::page::kSetting, contract::command::kShow);
    user_.WaitUntilShown("TabFrameMeeting");
  }

  test::MeetingClient client_;
  test::Driver& user_ = client_.user;
  demo::Preferences& preferences_ = demo::World::Get<demo::Preferences>();
};

TEST_F(SettingJourney, AGeneralSwitchChangesWhatTheMeetingReads) {
  EXPECT_TRUE(user_.IsShown("TabButtonMeeting"));
  // Only the tabs that are built are offered.
  EXPECT_FALSE(user_.IsShown("TabButtonAudio"));
  EXPECT_FALSE(user_.IsShown("TabButtonLab"));

  const auto muted =
      user_.Find<IHVCheckButton>(test::Text(L"Mute my microphone when I join a meeting"));
  ASSERT_TRUE(muted->IsChecked());
  user_.Click(muted);
  EXPECT_FALSE(preferences_.Get(demo::Preferences::kJoinAudioMuted).AsBool(true));
  EXPECT_FALSE(muted->IsChecked());
}

// Opened from the guide, the window stays above the one it was opened from.
TEST(SettingFromGuide, LiesOverTheMainWindow) {
  test::Client client;
  client.Start();
  const auto main = client.user.WaitUntilShown("GuideFrame");
  client.user.Click("GuideFrame/SettingButton");
  const auto settings = client.user.WaitUntilShown("SettingMainWnd");
  EXPECT_EQ(GetWindow(settings->GetHwnd(), GW_OWNER), main->GetHwnd());
}

using SettingGallery = SettingJourney;

TEST_F(SettingGallery, General) { user_.Shoot("setting_general"); }

TEST_F(SettingGallery, Recording) {
  user_.Click("TabButtonRecord");
  user_.WaitUntilShown("TabFrameRecord");
  user_.Shoot("setting_record");
  // A folder too long for its box, on a share.
  preferences_.Set("record_folder",
                   "\\\\fileserver\\meetings\\2026\\harbour-team\\weekly "
                   "reviews\\recordings of the design group\\");
  user_.RunUntilIdle();
  user_.Shoot("setting_record_long_path");
}

TEST_F(SettingGallery, Proxy) {
  user_.Click("TabButtonProxy");
  user_.Click("ProxyType");
  user_.Press(VK_DOWN);
  user_.Press(VK_RETURN);
  user_.Fill("ServerEdit/Edit", L"proxy.harborline.example");
  user_.Fill("PortEdit/Edit", L"80800");
  user_.Fill("UsernameEdit/Edit", L"alex.morgan");
  user_.Fill("PasswordEdit/Edit", L"correct horse");
  user_.Shoot("setting_proxy_wrong_port");
  user_.Fill("PortEdit/Edit", L"8080");
  user_.Shoot("setting_proxy");
}

}  // namespace
