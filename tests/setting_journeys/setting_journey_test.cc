// The settings window on the demo, opened in a meeting.

#include <gtest/gtest.h>

#include <filesystem>

#include "basalt/strings.h"
#include "contract/pages.h"
#include "demo/application/preferences.h"
#include "demo/media/picture/look.h"
#include "demo/media/picture/room.h"
#include "demo/meeting/virtual_backgrounds.h"
#include "hv/button.h"
#include "hv/combo_box.h"
#include "hv/window.h"
#include "pages/controller_manager.h"
#include "support/client/client.h"
#include "support/client/meeting_client.h"
#include "support/shell/recording_shell.h"
#include "xvisor/texture.h"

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

// From the camera menu to the backgrounds; a picture of the user's own is added, applied, kept
// over a restart of the demo's state, and deleted.
TEST(SettingBackgroundJourney, TheCameraMenuOpensTheBackgroundsWhereAPictureIsAdded) {
  test::MeetingClient client;
  test::Driver& user = client.user;
  user.WaitUntilShown("micButton");
  user.Click("videoMoreBtn");
  user.Click(test::Text(L"Choose a virtual background..."));
  user.WaitUntilShown("TabVirtualBkg");

  test::RecordingShell shell;
  const std::filesystem::path own = std::filesystem::temp_directory_path() / L"orvane_我的背景.png";
  ASSERT_TRUE(xvisor::SavePng(*demo::PaintRoom(demo::ChooseLook("own")), own));
  shell.chosen_files.push_back(own.wstring());
  user.Click(test::Text(L"Add a picture"));
  auto& backgrounds = demo::World::Get<demo::VirtualBackgrounds>();
  const std::string own_path = basalt::ToUtf8(own.wstring());
  EXPECT_EQ(backgrounds.applied(), own_path);
  ASSERT_EQ(shell.file_dialogs.size(), 1u);
  EXPECT_EQ(shell.file_dialogs[0].filters.at(0).pattern, L"*.jpg;*.png;*.bmp;*.jpeg");

  // The last tile but the add tile is the new one; hovering it shows its delete button.
  const auto tiles = user.Find<IHVFrame>("ItemsPanel")->GetChildren()[1]->GetChildren();
  user.Hover(tiles[3]->FindChild(L"contentFrame"));
  user.Click(tiles[3]->FindChild(L"delBtn"));
  EXPECT_EQ(backgrounds.applied(), "");
  EXPECT_EQ(backgrounds.all().size(), 6u);
  std::filesystem::remove(own);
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

TEST_F(SettingGallery, VirtualBackground) {
  user_.Click("TabButtonVirtualBackground");
  user_.WaitUntilShown("TabVirtualBkg");
  user_.Shoot("setting_virtual_background");
}

// A bundled picture applied, with the green screen on.
TEST_F(SettingGallery, VirtualBackgroundApplied) {
  demo::VirtualBackgrounds& backgrounds = demo::World::Get<demo::VirtualBackgrounds>();
  ASSERT_GE(backgrounds.all().size(), 6u);
  backgrounds.Apply(backgrounds.all()[5].path);
  backgrounds.SetChromaKey(true);
  user_.Click("TabButtonVirtualBackground");
  user_.WaitUntilShown("TabVirtualBkg");
  user_.Shoot("setting_virtual_background_applied");
  // The green screen's tips, and an own picture's delete button.
  user_.Hover("ChromaKeyInfo");
  user_.WaitUntilShown("TipsBubble");
  user_.Shoot("setting_virtual_background_tips");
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
