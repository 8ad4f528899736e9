/*
 * Walks through the update windows in one running client, from the settings page through a check
 * that finds nothing to an offered update, its download and the failure of that download. Pictures
 * are taken on the way, so the order of the steps is also the order of the gallery. The clock is
 * manual only while the download is being pictured.
 */
#include <gmock/gmock.h>

#include <optional>

#include "basalt/timer.h"
#include "contract/update.h"
#include "demo/account/account.h"
#include "hv/range.h"
#include "pages/controller_manager.h"
#include "support/client/client.h"

namespace {

using contract::page::kUpgrade;

// The settings' About tab, reached from home's gear, is where the check starts.
TEST(UpdateGallery, FromTheAboutTabToTheDownload) {
  test::Client client;
  test::Driver& user = client.user;
  demo::World::Get<demo::Account>().SignIn(demo::Account::Identity::kPersonal);
  client.Start();

  user.Click("front_view/MainSettingButton");
  user.Click("TabButtonAboutUs");
  user.Click("SettingMainWnd/AboutUsFrame/LinkPrivacy");
  ASSERT_EQ(client.shell.opened.size(), 1u);
  EXPECT_TRUE(client.shell.opened[0].target.ends_with(L"/privacy"));
  user.Shoot("setting_about");
  user.Click("CheckUpdateBtn");
  EXPECT_NE(user.TextOf("alreadyNew").find(L" 1.0.0 "), std::wstring::npos);
  user.Shoot("update_newest");
  user.Click("iSeeBtn");

  // This check goes straight to the page and ends in an offer, unlike the one started from the
  // settings.
  CallPage(kUpgrade, contract::update::kCheckCommand);
  user.WaitUntilShown("updateBtn");
  user.Shoot("update_notice");
  // Held in an optional so that it can be ended halfway. While it exists, 1200 ms pass only when
  // asked for, and the progress stands still for its picture.
  std::optional<basalt::ManualClock> clock(std::in_place);
  user.Click("updateBtn");
  user.Advance(1200);
  EXPECT_GT(user.Find<IHVProgressBar>("updateProgress")->GetPos(), 0);
  user.Shoot("update_progress");
  const std::wstring downloading = user.TextOf("updateTips");
  clock.reset();
  // Real time runs again, and the failure is recognised by the tip no longer being the one
  // remembered above.
  user.WaitUntil([&] { return user.TextOf("updateTips") != downloading; });
  user.Shoot("update_failed");
  user.Click("UpdateProgressWnd/closebutton");
  user.WaitUntilGone("UpdateProgressWnd");

  // Quitting must also work with a window of the page open.
  CallPage(kUpgrade, contract::update::kShowAboutUsCommand);
  client.Quit();
  // Quit must get through the ordinary way, without the process having been ended through the
  // shell.
  EXPECT_FALSE(client.shell.process_ended);
}

}  // namespace
