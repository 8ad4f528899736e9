// A virtual background applied in the settings, after the client has been quit and started again.

#include <gtest/gtest.h>

#include "demo/account/account.h"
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

}  // namespace
