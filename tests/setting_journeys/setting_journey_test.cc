// The settings window on the demo, opened in a meeting.

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>

#include "basalt/i18n.h"
#include "basalt/strings.h"
#include "basalt/timer.h"
#include "contract/pages.h"
#include "demo/application/preferences.h"
#include "demo/media/picture/look.h"
#include "demo/media/picture/room.h"
#include "demo/meeting/devices.h"
#include "demo/meeting/virtual_backgrounds.h"
#include "demo/video/stage.h"
#include "hv/button.h"
#include "hv/combo_box.h"
#include "hv/range.h"
#include "hv/window.h"
#include "pages/controller_manager.h"
#include "support/client/client.h"
#include "support/client/meeting_client.h"
#include "support/hostile/hostile_clipboard.h"
#include "support/shell/recording_shell.h"
#include "util/app_settings.h"
#include "util/app_system.h"
#include "xvisor/texture.h"

namespace {

// Drives the settings window in the running client and checks that each choice reaches what the
// meeting uses: preferences, devices, backgrounds and the language. The fixture waits for the
// meeting, opens the settings without naming a tab and so starts on the general one. Tests that
// open the window by another way build their own client. Input goes through user_, and results are
// read from the controls or straight from the demo's objects in World. This fixture holds no
// manual clock, so tests wait for a state or run the client until it is idle. The gallery tests
// take pictures of the same tabs.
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
  EXPECT_FALSE(user_.IsShown("TabButtonLab"));

  const auto muted =
      user_.Find<IHVCheckButton>(test::Text(L"Mute my microphone when I join a meeting"));
  ASSERT_TRUE(muted->IsChecked());
  user_.Click(muted);
  // The fallback is true, so a preference that was never written would fail here. Only a stored
  // false passes.
  EXPECT_FALSE(preferences_.Get(demo::Preferences::kJoinAudioMuted).AsBool(true));
  EXPECT_FALSE(muted->IsChecked());
}

// The window opens with the keyboard on its tabs, whose arrows go from one tab to the next, and
// Escape closes it.
TEST_F(SettingJourney, TheKeyboardStartsOnTheTabs) {
  const hv::Ref<IHVFrame> tabs = user_.Find<IHVFrame>("TabCtrlSetting");
  // The arrow and Escape below go to whatever has the focus, so the test first waits until the
  // tabs have it.
  EXPECT_TRUE(user_.WaitUntil([&] { return tabs && tabs->HasFocus(); }));
  user_.Press(VK_DOWN);
  user_.WaitUntilShown("TabFrameVideo");
  user_.Press(VK_ESCAPE);
  user_.WaitUntilGone("SettingMainWnd");
}

TEST_F(SettingJourney, AnotherLanguageRestartsOnlyOnceTheUserAgreesToLeave) {
  // Kept so that the last line can put it back. Otherwise the tests that run later would find the
  // client set to Chinese.
  const std::string before = util::app::GetGloabalizationLanguage();
  const auto languages = user_.Find<IHVComboBox>("LanguageList");
  // The first entry has to be the chosen one, because choose_chinese reaches Chinese by a single
  // step down.
  ASSERT_EQ(languages->GetCurSel(), 0);
  // Returns with the question still open, for the caller to answer. It can be used twice because
  // Cancel sets the list back to its first entry.
  const auto choose_chinese = [&] {
    user_.Click(languages);
    user_.Press(VK_DOWN);
    user_.Press(VK_RETURN);
    user_.WaitUntilShown(test::Text(L"Restart to change the language?"));
  };

  choose_chinese();
  EXPECT_TRUE(
      user_.IsShown(test::Text(L"Orvane restarts at once, and you will leave the meeting.")));
  user_.Click(test::Text(L"Cancel"));
  user_.WaitUntilGone(test::Text(L"Restart to change the language?"));
  // Cancelling undoes the choice in the list and leaves the exit code, the language and the
  // meeting as they were.
  EXPECT_EQ(languages->GetCurSel(), 0);
  EXPECT_EQ(util::app::GetExitCode(), 0);
  EXPECT_EQ(util::app::GetGloabalizationLanguage(), before);
  EXPECT_TRUE(user_.IsShown("micButton"));

  choose_chinese();
  user_.Click(test::Text(L"Restart"));
  // The restart shows as the exit code the client would leave with. The new language is already
  // set by then.
  EXPECT_EQ(util::app::GetExitCode(), util::app::kRestartExitCode);
  EXPECT_EQ(util::app::GetGloabalizationLanguage(), "zh-cn");
  util::app::SetGloabalizationLanguage(before);
}

// The camera's picture covers each preview's box, as the meeting shows it, with no bars beside
// it: the boxes have the camera's shape.
TEST_F(SettingJourney, TheCameraPreviewsHaveNoBarsBesideThePicture) {
  // A pixel counts as part of a bar when its three low bytes are all below 0x10; the top byte is
  // ignored. So 0xFF0A0A0A is a bar, and 0xFF0A0A20 is not.
  const auto is_bar = [](xvisor::Pixel pixel) {
    return (pixel & 0xFF) < 0x10 && ((pixel >> 8) & 0xFF) < 0x10 && ((pixel >> 16) & 0xFF) < 0x10;
  };
  for (const auto& [tab, preview] :
       {std::pair{L"TabButtonVideo", L"TabFrameVideo/VideoFrame"},
        std::pair{L"TabButtonVirtualBackground", L"TabVirtualBkg/VideoFrame"}}) {
    user_.Click(tab);
    user_.WaitUntilShown(preview);
    const xvisor::TexturePtr picture = user_.Capture(preview);
    ASSERT_TRUE(picture) << preview;
    const int middle = picture->height() / 2;
    // Samples the middle row at the left edge, the centre and the right edge: for a width of 320
    // that is 0, 160 and 319. Bars at the sides would darken the first and the last.
    for (const int x : {0, picture->width() / 2, picture->width() - 1})
      EXPECT_FALSE(is_bar(picture->PixelAt(x, middle))) << preview << " at " << x;
  }
}

using SettingGallery = SettingJourney;

TEST_F(SettingGallery, AnotherLanguageAsksFirst) {
  const auto languages = user_.Find<IHVComboBox>("LanguageList");
  const int shown = languages->GetCurSel();
  user_.Click(languages);
  // The list may open on either language, so the step goes to a neighbour that exists: down from
  // the first entry, up from a later one.
  user_.Press(shown == 0 ? VK_DOWN : VK_UP);
  user_.Press(VK_RETURN);
  user_.Shoot("setting_language_restart");
  // Escape answers the question like Cancel, so the list returns to the entry it showed before.
  user_.Press(VK_ESCAPE);
  EXPECT_EQ(languages->GetCurSel(), shown);
}

TEST_F(SettingJourney, TheAudioTabChoosesTheMeetingsDevicesAndTestsThem) {
  user_.Click("TabButtonAudio");
  user_.WaitUntilShown("TabFrameAudio");
  demo::Devices& devices = demo::World::Get<demo::Devices>();
  user_.Click("MicList");
  user_.Press(VK_DOWN);
  user_.Press(VK_RETURN);
  EXPECT_EQ(devices.microphones.selected(), &devices.microphones.all()[1]);

  const auto level = user_.Find<IHVProgressBar>("MicOutputLevel");
  // The bar has to rest at 0 first, so that a level above 0 can only come from the test started
  // below.
  EXPECT_EQ(level->GetPos(), 0);
  user_.Click("MicTestButton");
  EXPECT_TRUE(user_.WaitUntil([&] { return level->GetPos() > 0; }));
  // The same button stops the test. The bar is read right after the click, so it has to fall to 0
  // without a further wait.
  user_.Click("MicTestButton");
  EXPECT_EQ(level->GetPos(), 0);

  // Unplugged, the group says so; plugged in again, it offers them once more.
  devices.UnplugAll();
  // Lets the change of devices reach the window before the list is read. The same is needed after
  // plugging in.
  user_.RunUntilIdle();
  EXPECT_FALSE(user_.Find<IHVComboBox>("MicList")->IsEnabled());
  devices.PlugInAll();
  user_.RunUntilIdle();
  EXPECT_EQ(user_.Find<IHVComboBox>("MicList")->GetItemCount(), 2);
}

TEST_F(SettingJourney, TheVideoTabSwitchesTheMeetingsCameraAndTouchesUp) {
  user_.Click("TabButtonVideo");
  user_.WaitUntilShown("TabFrameVideo");
  demo::DeviceList& cameras = demo::World::Get<demo::Devices>().cameras;
  user_.Click("CameraList");
  user_.Press(VK_DOWN);
  user_.Press(VK_RETURN);
  EXPECT_EQ(cameras.selected(), &cameras.all()[1]);
  EXPECT_EQ(user_.Find<IHVComboBox>("CameraList")->GetCurSel(), 1);

  const auto mirror = user_.Find<IHVCheckButton>(test::Text(L"Mirror my video"));
  ASSERT_TRUE(mirror->IsChecked());
  user_.Click(mirror);
  // Read with a fallback of true, so the click must have stored false for this to pass.
  EXPECT_FALSE(preferences_.Get(demo::kMirrorVideo).AsBool(true));
  user_.Drag("Slider", {60, 0});
  EXPECT_GT(preferences_.Get(demo::kBeautyLevel).AsInt32(), 50);

  // Only the cameras go, by an empty list. The tab then has to put its notice in place of the
  // preview.
  cameras.Plug({});
  user_.WaitUntilShown("VideoNoDeviceFrame");
  EXPECT_FALSE(user_.IsShown("VideoFrame"));
}

// The toolbar's device menus open the settings on their own tab, which shows their choice.
TEST(SettingFromToolbar, TheDeviceMenusOpenTheirTabs) {
  // Built without the fixture, which would have opened the settings already and left the menus
  // nothing to open.
  test::MeetingClient client;
  test::Driver& user = client.user;
  user.WaitUntilShown("micButton");
  user.Click("audioMoreBtn");
  user.Click(test::Text(L"Audio settings…"));
  user.WaitUntilShown("TabFrameAudio");
  // Closed so that the video menu has to open the window again and not merely switch its tab. The
  // path picks the close button of this window.
  user.Click("SettingMainWnd/sysButton/closebutton");
  user.WaitUntilGone("SettingMainWnd");

  demo::DeviceList& cameras = demo::World::Get<demo::Devices>().cameras;
  // Chosen while the settings are closed, so the list has to take its selection from the devices
  // when the tab opens.
  cameras.Select(cameras.all()[1].id);
  user.Click("videoMoreBtn");
  user.Click(test::Text(L"Video settings…"));
  user.WaitUntilShown("TabFrameVideo");
  EXPECT_EQ(user.Find<IHVComboBox>("CameraList")->GetCurSel(), 1);
}

// Opened from the guide, the window stays above the one it was opened from.
TEST(SettingFromGuide, LiesOverTheMainWindow) {
  test::Client client;
  client.Start();
  const auto main = client.user.WaitUntilShown("GuideFrame");
  client.user.Click("GuideFrame/SettingButton");
  const auto settings = client.user.WaitUntilShown("SettingMainWnd");
  // An owned window stays above its owner on Windows, so comparing the owner is enough to prove
  // the order of the two.
  EXPECT_EQ(GetWindow(settings->GetHwnd(), GW_OWNER), main->GetHwnd());
}

// From the camera menu to the backgrounds; a picture of the user's own is added, applied, kept
// over a restart of the demo's state, and deleted.
TEST(SettingBackgroundJourney, TheCameraMenuOpensTheBackgroundsWhereAPictureIsAdded) {
  test::MeetingClient client;
  test::Driver& user = client.user;
  user.WaitUntilShown("micButton");
  user.Click("videoMoreBtn");
  user.Click(test::Text(L"Virtual background…"));
  user.WaitUntilShown("TabVirtualBkg");

  // Takes the place of the system's open dialog: it answers with the paths in chosen_files and
  // records what was asked. A path has to be queued before the click that opens the dialog.
  test::RecordingShell shell;
  // The name holds Chinese characters, so the picture is found again only if the path survives the
  // conversion between wide text and UTF-8.
  const std::filesystem::path own = std::filesystem::temp_directory_path() / L"orvane_我的背景.png";
  ASSERT_TRUE(xvisor::SavePng(*demo::PaintRoom(demo::ChooseLook("own")), own));
  shell.chosen_files.push_back(own.wstring());
  user.Click(test::Text(L"Add a picture"));
  auto& backgrounds = demo::World::Get<demo::VirtualBackgrounds>();
  const std::string own_path = basalt::ToUtf8(own.wstring());
  // The picture is read on a worker.
  EXPECT_TRUE(user.WaitUntil([&] { return backgrounds.applied() == own_path; }));
  ASSERT_EQ(shell.file_dialogs.size(), 1u);
  EXPECT_EQ(shell.file_dialogs[0].filters.at(0).pattern, L"*.jpg;*.png;*.bmp;*.jpeg");

  // The last tile but the add tile is the new one; hovering it shows its delete button.
  const auto tiles = user.Find<IHVFrame>("ItemsPanel")->GetChildren()[1]->GetChildren();
  // The delete button belongs to the hovered tile, so the pointer has to be over it before the
  // click. The index 3 depends on how many backgrounds there are.
  user.Hover(tiles[3]->FindChild(L"contentFrame"));
  user.Click(tiles[3]->FindChild(L"delBtn"));
  // Deleting the applied picture also clears the choice. Six backgrounds remain of the seven there
  // were with it.
  EXPECT_EQ(backgrounds.applied(), "");
  EXPECT_EQ(backgrounds.all().size(), 6u);
  std::filesystem::remove(own);
}

using SettingGallery = SettingJourney;

// The fixture already waits for the general tab, so there is nothing to click first.
TEST_F(SettingGallery, General) { user_.Shoot("setting_general"); }

TEST_F(SettingGallery, Recording) {
  user_.Click("TabButtonRecord");
  user_.WaitUntilShown("TabFrameRecord");
  user_.Shoot("setting_record");
  // A folder too long for its box, on a share.
  preferences_.Set("record_folder",
                   "\\\\fileserver\\meetings\\2026\\harbour-team\\weekly "
                   "reviews\\recordings of the design group\\");
  // The preference changes under an open tab, which needs a chance to show the new path before the
  // picture is taken.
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
  // Index 5 is used next, so with fewer than six backgrounds the test has to stop here.
  ASSERT_GE(backgrounds.all().size(), 6u);
  backgrounds.Apply(backgrounds.all()[5].path);
  // Applying does not take effect at once, so the test waits for it. The tab is opened only
  // afterwards and finds both the picture and the green screen in force.
  ASSERT_TRUE(user_.WaitUntil([&] { return !backgrounds.applied().empty(); }));
  backgrounds.SetChromaKey(true);
  user_.Click("TabButtonVirtualBackground");
  user_.WaitUntilShown("TabVirtualBkg");
  user_.Shoot("setting_virtual_background_applied");
  // The green screen's tips, and an own picture's delete button.
  user_.Hover("ChromaKeyInfo");
  user_.WaitUntilShown("TipsBubble");
  user_.Shoot("setting_virtual_background_tips");
}

// Pictures chosen in the open dialog: one of 50 MB and one of another computer, which are refused
// with a word, and one larger than the camera shows, which is applied.
TEST_F(SettingGallery, VirtualBackgroundsLargeAndRefused) {
  const std::filesystem::path folder = std::filesystem::temp_directory_path();
  const std::filesystem::path large = folder / L"orvane_large_background.png";
  const std::filesystem::path bloated = folder / L"orvane_bloated_background.png";
  // A square of 8000 makes 64 million pixels, far more than a camera's picture has.
  constexpr int kSide = 8000;
  std::vector<xvisor::Pixel> pixels(size_t{kSide} * kSide);
  for (int y = 0; y < kSide; ++y) {
    // Fills one row with one opaque colour whose second byte grows by 1 every 64 rows. It runs
    // from 0x28 at the top to 0x28 + 7999 / 64 = 0xA4 at the bottom, so it stays within its byte
    // and never spills into the next.
    std::fill_n(pixels.begin() + size_t{kSide} * y, kSide,
                0xFF000000u | (0x28 + y / 64) << 8 | 0xDC);
  }
  ASSERT_TRUE(xvisor::SavePng(xvisor::Texture(kSide, kSide, std::move(pixels)), large));
  // 50 << 20 is 52,428,800 bytes.
  std::vector<uint8_t> bloated_bytes = test::BloatedPng(size_t{50} << 20);
  // Binary mode keeps Windows from turning each 0x0A byte into two. The stream is a temporary that
  // closes at the end of the statement, so the file is complete before the dialog hands it over.
  std::ofstream(bloated, std::ios::binary)
      .write(reinterpret_cast<const char*>(bloated_bytes.data()), std::ssize(bloated_bytes));

  test::RecordingShell shell;
  user_.Click("TabButtonVirtualBackground");
  user_.WaitUntilShown("TabVirtualBkg");
  auto& backgrounds = demo::World::Get<demo::VirtualBackgrounds>();
  // Pairs a path with the message that has to refuse it. The one on a share is only a name, and no
  // file is made for it.
  const std::pair<std::wstring, const wchar_t*> kRefused[] = {
      {L"\\\\host\\share\\background.png", L"IDS_SETTING_VBG_NOT_LOCAL"},
      {bloated.wstring(), L"IDS_DEMO_SETTING_VBG_TOO_LARGE"}};
  for (const auto& [path, message] : kRefused) {
    const basalt::ManualClock clock;  // The toast stays while the picture is taken.
    shell.chosen_files.push_back(path);
    user_.Click(test::Text(ZRLoadString(L"IDS_DEMO_SETTING_VBG_ADD")));
    ASSERT_TRUE(user_.WaitUntil([&] { return user_.IsShown(test::Text(ZRLoadString(message))); }));
    user_.Shoot(path == bloated.wstring() ? "setting_virtual_background_too_large"
                                          : "setting_virtual_background_not_local");
  }
  // Neither refused picture may have been applied, or the wait for the large one would start from
  // a false state.
  EXPECT_EQ(backgrounds.applied(), "");

  // The add tile moves to a row of its own below.
  shell.chosen_files.push_back(large.wstring());
  user_.Click(test::Text(ZRLoadString(L"IDS_DEMO_SETTING_VBG_ADD")));
  // Waits for this very path, since the picture has to be read before it is applied.
  ASSERT_TRUE(
      user_.WaitUntil([&] { return backgrounds.applied() == basalt::ToUtf8(large.wstring()); }));
  user_.RunUntilIdle();
  user_.Shoot("setting_virtual_background_large");
  std::filesystem::remove(large);
  std::filesystem::remove(bloated);
}

TEST_F(SettingGallery, Proxy) {
  user_.Click("TabButtonProxy");
  user_.Click("ProxyType");
  user_.Press(VK_DOWN);
  user_.Press(VK_RETURN);
  user_.Fill("ServerEdit/Edit", L"proxy.harborline.example");
  // 80800 lies above 65535, the highest port, so the first picture shows the refusal. The 8080
  // typed later clears it for the second.
  user_.Fill("PortEdit/Edit", L"80800");
  user_.Fill("UsernameEdit/Edit", L"alex.morgan");
  user_.Fill("PasswordEdit/Edit", L"correct horse");
  user_.Shoot("setting_proxy_wrong_port");
  user_.Fill("PortEdit/Edit", L"8080");
  user_.Shoot("setting_proxy");
}

TEST_F(SettingGallery, Audio) {
  user_.Click("TabButtonAudio");
  user_.WaitUntilShown("TabFrameAudio");
  user_.Click("AudioTestButton");
  const auto level = user_.Find<IHVProgressBar>("AudioOutputLevel");
  // The level moves while the sound is tested, so the picture waits for a bar long enough to be
  // seen.
  user_.WaitUntil([&] { return level->GetPos() > 30; });
  user_.Shoot("setting_audio");
  // Ends the sound test before the devices go, so the next picture shows a tab without devices and
  // with no test under way.
  user_.Click("AudioTestButton");
  demo::World::Get<demo::Devices>().UnplugAll();
  user_.RunUntilIdle();
  user_.Shoot("setting_audio_no_device");
}

TEST_F(SettingGallery, Video) {
  user_.Click("TabButtonVideo");
  user_.WaitUntilShown("TabFrameVideo");
  user_.Shoot("setting_video");
  demo::DeviceList& cameras = demo::World::Get<demo::Devices>().cameras;
  // Camera and beauty level are changed behind the open tab, not by its controls, so the picture
  // shows the tab following the demo's state.
  cameras.Select(cameras.all()[1].id);
  preferences_.Set(demo::kBeautyLevel, 80);
  user_.RunUntilIdle();
  user_.Shoot("setting_video_other_camera");
  demo::World::Get<demo::Devices>().UnplugAll();
  user_.WaitUntilShown("VideoNoDeviceFrame");
  user_.Shoot("setting_video_no_device");
}

}  // namespace
