// A virtual background applied in the settings, after the client has been quit and started again.

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "basalt/i18n.h"
#include "basalt/strings.h"
#include "basalt/timer.h"
#include "demo/account/account.h"
#include "demo/core/saved_state.h"
#include "demo/media/picture/own_background.h"
#include "demo/meeting/virtual_backgrounds.h"
#include "hv/frame.h"
#include "support/client/client.h"

namespace {

// Behind the camera from the start of the next run, before the settings are opened again.
TEST(VirtualBackgroundRestartJourney, TheAppliedBackgroundIsBehindTheCameraFromTheStart) {
  test::Client client;
  test::Driver& user = client.user;
  demo::World::Get<demo::Account>().SignIn(demo::Account::Identity::kPersonal);
  client.Start();
  user.Click("front_view/MainSettingButton");
  user.Click("TabButtonVirtualBackground");
  user.WaitUntilShown("TabVirtualBkg");
  // The second row: a room, then the two gradients.
  const auto tiles = user.Find<IHVFrame>("ItemsPanel")->GetChildren()[1]->GetChildren();
  user.Click(tiles[1]->FindChild(L"contentFrame"));
  // The picture is read on a worker.
  const auto& backgrounds = demo::World::Get<demo::VirtualBackgrounds>();
  ASSERT_TRUE(user.WaitUntil([&] { return !backgrounds.applied().empty(); }));
  const std::string applied = backgrounds.applied();
  ASSERT_TRUE(demo::OwnCameraBackground());
  user.Press(VK_ESCAPE);
  user.WaitUntilGone("SettingMainWnd");

  client.Restart();
  user.WaitUntilShown("MeetingItemFrame");
  EXPECT_TRUE(user.WaitUntil([] { return demo::OwnCameraBackground() != nullptr; }));
  EXPECT_EQ(demo::World::Get<demo::VirtualBackgrounds>().applied(), applied);
}

// One of the user's own pictures, applied last time, has grown past what a background may be:
// the next start reads none of it, the settings offer no tile of it, and say why when they open.
TEST(VirtualBackgroundRestartGallery, AnOwnPictureGrownTooLargeIsToldWhenTheSettingsOpen) {
  test::Client client;
  test::Driver& user = client.user;
  demo::World::Get<demo::Account>().SignIn(demo::Account::Identity::kPersonal);
  client.Start();
  const std::filesystem::path big = std::filesystem::temp_directory_path() / L"orvane_poster.png";
  std::ofstream(big, std::ios::binary) << "\x89PNG";
  std::filesystem::resize_file(big, uintmax_t{21} << 20);
  const std::string path = basalt::ToUtf8(big.wstring());
  demo::World::Get<demo::SavedState>().Save(
      "virtual_backgrounds",
      framework::Variant::Object({{"applied", path}, {"own", framework::Variant::Array({path})}}));

  client.Restart();
  user.WaitUntilShown("MeetingItemFrame");
  const basalt::ManualClock clock;  // The toast stays for the picture.
  user.Click("front_view/MainSettingButton");
  user.Click("TabButtonVirtualBackground");
  user.WaitUntilShown("TabVirtualBkg");
  const std::wstring told = ZRLoadString(L"IDS_DEMO_SETTING_VBG_TOO_LARGE");
  ASSERT_TRUE(user.WaitUntil([&] { return user.IsShown(test::Text(told)); }));
  user.Shoot("setting_virtual_background_saved_too_large");
  auto& backgrounds = demo::World::Get<demo::VirtualBackgrounds>();
  EXPECT_EQ(backgrounds.applied(), "");
  EXPECT_EQ(std::ranges::count_if(backgrounds.all(), &demo::VirtualBackgrounds::Background::own),
            0);
  std::filesystem::remove(big);
}

}  // namespace
