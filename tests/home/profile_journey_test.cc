#include <gtest/gtest.h>

#include "demo/account/account.h"
#include "support/client/client.h"
#include "support/gui/screenshots.h"
#include "support/gui/test_window.h"

namespace {

using demo::World;
using test::InRunLanguage;
using test::Text;

void StartSignedIn(test::Client& client) {
  World::Get<demo::Account>().SignIn(demo::Account::Identity::kCompany);
  client.Start();
  client.user.WaitUntilShown("MeetingItemFrame");
}

void OpenProfile(test::Driver& user) {
  user.Click("HeadFrame");  // The card, which has one too, is not shown.
  user.WaitUntilShown("PersonalCenterViewWnd");
}

TEST(ProfileGallery, ThePersonalCenter) {
  test::Client client;
  StartSignedIn(client);
  OpenProfile(client.user);
  client.user.Shoot("profile");
  client.user.Click("PersonalCenterViewWnd/UsernameBtn");
  client.user.WaitUntilShown("AccountChangeEdit");
  client.user.Shoot("profile_nickname");
}

TEST(ProfileJourney, TheCardHidesLikeAMenuAndSignsOut) {
  test::Client client;
  test::Driver& user = client.user;
  StartSignedIn(client);
  OpenProfile(user);
  EXPECT_EQ(user.TextOf("PersonalCenterViewWnd/UsernameBtn"), L"Alex Morgan");
  EXPECT_EQ(user.TextOf("PersonalCenterViewWnd/CorpName"), L"Harborline Labs");

  test::TestWindow other(R"(<window name="Other" size="200 100"/>)");
  user.Click("Other");
  user.WaitUntilGone("PersonalCenterViewWnd");

  OpenProfile(user);
  user.Click("logoutBtn");
  user.WaitUntilGone("front_view");
  EXPECT_FALSE(World::Get<demo::Account>().signed_in());
  EXPECT_FALSE(user.IsShown("PersonalCenterViewWnd"));
}

TEST(ProfileJourney, TheNewNameIsShownAtHomeAndInTheNextMeeting) {
  test::Client client;
  test::Driver& user = client.user;
  StartSignedIn(client);
  OpenProfile(user);
  user.Click("PersonalCenterViewWnd/UsernameBtn");
  user.WaitForText("AccountChangeEdit", L"Alex Morgan");
  EXPECT_TRUE(user.IsShown("PersonalCenterViewWnd"));  // The page is the card's own.

  user.Click("ClearBtn");
  user.Type(L"Alex M. Morgan, product and design lead of the team");
  EXPECT_EQ(user.TextOf("AccountChangeEdit"), L"Alex M. Morgan, product and design l");
  user.Click("OkBtn");
  user.WaitUntilGone("ProfileNicknameView");
  user.WaitForText("HeadUserName", L"Alex M. Morgan, product and design l");
  EXPECT_EQ(World::Get<demo::Account>().nickname(), "Alex M. Morgan, product and design l");
}

}  // namespace
