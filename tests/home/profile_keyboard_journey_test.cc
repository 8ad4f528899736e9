/*
 * These tests close the profile card and the pages it opens by the keyboard alone, each page being
 * reached from the card by the text of its row. The fixture brings the client up signed in, so
 * every test begins at home.
 */
#include <gtest/gtest.h>

#include "demo/account/account.h"
#include "demo/core/world.h"
#include "support/client/client.h"
#include "support/gui/screenshots.h"

namespace {

using demo::World;
using test::InRunLanguage;
using test::Text;

class ProfileKeyboardJourney : public testing::Test {
 protected:
  ProfileKeyboardJourney() {
    World::Get<demo::Account>().SignIn(demo::Account::Identity::kCompany);
    client_.Start();
    user_.WaitUntilShown("MeetingItemFrame");
  }

  void OpenProfile() {
    user_.Click("HeadFrame");
    user_.WaitUntilShown("PersonalCenterViewWnd");
  }

  // Starts from home with the card closed, so a page opened before has to be gone before the next
  // call. The row is found by its text in the language of the run.
  void OpenFromProfile(const wchar_t* english, const wchar_t* chinese, const char* shown) {
    OpenProfile();
    user_.Click(Text(InRunLanguage(english, chinese)));
    user_.WaitUntilShown(shown);
  }

  // Declared before user_, which refers to the driver inside it.
  test::Client client_;
  test::Driver& user_ = client_.user;
};

// Escape closes the card, and the windows that it opens, as a menu and a dialog close.
TEST_F(ProfileKeyboardJourney, EscapeClosesTheCardAndItsWindows) {
  OpenProfile();
  user_.Press(VK_ESCAPE);
  user_.WaitUntilGone("PersonalCenterViewWnd");

  OpenFromProfile(L"About", L"关于", "AppAboutView");
  user_.Press(VK_ESCAPE);
  user_.WaitUntilGone("AppAboutView");

  OpenFromProfile(L"My cards", L"我的卡券", "CardsPage");
  user_.Press(VK_ESCAPE);
  user_.WaitUntilGone("CardsPage");

  OpenFromProfile(L"E-mail", L"邮箱", "ProfileEmailView");
  user_.Press(VK_ESCAPE);
  user_.WaitUntilGone("ProfileEmailView");
}

// Enter presses the page's Done, which is its only button.
TEST_F(ProfileKeyboardJourney, EnterPressesDoneOnTheCards) {
  OpenFromProfile(L"My cards", L"我的卡券", "CardsPage");
  user_.Press(VK_RETURN);
  user_.WaitUntilGone("CardsPage");
}

}  // namespace
