// The settings' Account and About tabs on the demo, opened from home.

#include <gtest/gtest.h>

#include "demo/account/account.h"
#include "support/client/client.h"

namespace {

using test::Text;

void OpenAccountTab(test::Client& client) {
  demo::World::Get<demo::Account>().SignIn(demo::Account::Identity::kPersonal);
  client.Start();
  client.user.Click("front_view/MainSettingButton");
  client.user.WaitUntilShown("AboutUsFrame");
  client.user.Click("TabButtonAccount");
  client.user.WaitUntilShown("TopFrame");
}

TEST(SettingAccountJourney, ThePlanUnfoldsAndFoldsAgain) {
  test::Client client;
  test::Driver& user = client.user;
  OpenAccountTab(client);
  EXPECT_TRUE(user.IsShown(Text(L"40 minutes")));
  user.Click("More");
  user.WaitUntilShown(Text(L"Since 12 May 2026"));
  user.Click("More");
  user.WaitUntilGone(Text(L"Since 12 May 2026"));
}

TEST(SettingAccountGallery, TheAccountTab) {
  test::Client client;
  OpenAccountTab(client);
  client.user.Click("More");
  client.user.WaitUntilShown("AccountMoreInfoItem");
  client.user.Hover("Tips");
  client.user.Shoot("setting_account");
}

}  // namespace
