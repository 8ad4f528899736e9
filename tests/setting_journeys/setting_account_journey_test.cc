// The settings' Account and About tabs on the demo, opened from home.

#include <gtest/gtest.h>

#include <filesystem>

#include "contract/pages.h"
#include "contract/setting.h"
#include "demo/account/account.h"
#include "demo/media/picture/look.h"
#include "demo/media/picture/room.h"
#include "demo/meeting/virtual_backgrounds.h"
#include "hv/frame.h"
#include "pages/controller_manager.h"
#include "support/client/client.h"
#include "support/gui/screenshots.h"
#include "xvisor/texture.h"

namespace {

using test::Text;

void OpenAccountTab(test::Client& client) {
  demo::World::Get<demo::Account>().SignIn(demo::Account::Identity::kPersonal);
  client.Start();
  client.user.Click("front_view/MainSettingButton");
  client.user.WaitUntilShown("TabFrameMeeting");
  client.user.Click("TabButtonAccount");
  client.user.WaitUntilShown("TopFrame");
}

TEST(SettingAccountJourney, ThePlanUnfoldsAndFoldsAgain) {
  test::Client client;
  test::Driver& user = client.user;
  OpenAccountTab(client);
  EXPECT_TRUE(user.IsShown(Text(L"40 minutes")));
  // The people of a meeting are its members, as everywhere in the client.
  EXPECT_TRUE(user.IsShown(Text(L"Members")));
  user.Click("More");
  user.WaitUntilShown(Text(L"Since 12 May 2026"));
  user.Click("More");
  user.WaitUntilGone(Text(L"Since 12 May 2026"));
}

// The gear opens the window on its first tab, whichever tab was left last time.
TEST(SettingAccountJourney, TheGearOpensTheGeneralTab) {
  test::Client client;
  test::Driver& user = client.user;
  OpenAccountTab(client);
  user.Click("SettingMainWnd/closebutton");
  user.WaitUntilGone("SettingMainWnd");
  user.Click("front_view/MainSettingButton");
  user.WaitUntilShown("TabFrameMeeting");
  EXPECT_FALSE(user.IsShown("AboutUsFrame"));
  EXPECT_FALSE(user.IsShown("TopFrame"));
}

TEST(SettingAccountGallery, TheAccountTab) {
  test::Client client;
  OpenAccountTab(client);
  client.user.Click("More");
  client.user.WaitUntilShown("AccountMoreInfoItem");
  client.user.Hover("Tips");
  client.user.Shoot("setting_account");
}

TEST(SettingAccountGallery, TheAccountTabSignedOut) {
  test::Client client;
  OpenAccountTab(client);
  demo::World::Get<demo::Account>().SignOut();
  // In front of the start page, which the sign-out brought up.
  CallPage(contract::page::kSetting, contract::command::kShow,
           framework::Variant::Object(
               {{contract::setting::kSelectedTabId, contract::setting::Tab::kAccount}}));
  client.user.WaitUntilShown(Text(test::InRunLanguage(L"Not signed in", L"未登录")));
  client.user.Shoot("setting_account_signed_out");
}

// The account's own picture, applied behind the camera; after a sign-out the backgrounds tab shows
// neither the picture nor it as chosen.
TEST(SettingAccountGallery, TheBackgroundsAfterASignOut) {
  test::Client client;
  test::Driver& user = client.user;
  OpenAccountTab(client);
  const std::filesystem::path own = std::filesystem::temp_directory_path() / L"orvane_holiday.png";
  ASSERT_TRUE(xvisor::SavePng(*demo::PaintRoom(demo::ChooseLook("holiday")), own));
  client.shell.chosen_files.push_back(own.wstring());
  user.Click("TabButtonVirtualBackground");
  user.WaitUntilShown("TabVirtualBkg");
  user.Click(Text(test::InRunLanguage(L"Add a picture", L"添加图片")));
  auto& backgrounds = demo::World::Get<demo::VirtualBackgrounds>();
  // The picture is read on a worker and applied once it has been.
  ASSERT_TRUE(user.WaitUntil([&] { return !backgrounds.applied().empty(); }));
  user.Shoot("setting_background_own");
  user.Click("SettingMainWnd/closebutton");
  user.WaitUntilGone("SettingMainWnd");

  demo::World::Get<demo::Account>().SignOut();
  CallPage(contract::page::kSetting, contract::command::kShow,
           framework::Variant::Object(
               {{contract::setting::kSelectedTabId, contract::setting::Tab::kVirtualBackground}}));
  user.WaitUntilShown("TabVirtualBkg");
  user.Shoot("setting_background_after_sign_out");
  EXPECT_TRUE(backgrounds.applied().empty());
  EXPECT_EQ(std::ranges::count_if(backgrounds.all(), &demo::VirtualBackgrounds::Background::own),
            0);
  std::filesystem::remove(own);
}

}  // namespace
