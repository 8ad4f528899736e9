/*
 * These tests drive the running client as a user would, from the avatar at home through the
 * profile card to the pages it opens, and compare what the windows show with what the demo account
 * holds. Each test makes a client, signs an account in and starts the client, and then reaches its
 * page through helpers that build on one another: the start, the card, one page of the card. The
 * gallery tests take screenshots and find their texts through InRunLanguage, while many of the
 * journeys compare with English text directly. Most steps wait for a window or a text first,
 * because the checks that follow look only once.
 */
#include <gtest/gtest.h>

#include "contract/pages.h"
#include "contract/setting.h"
#include "demo/account/account.h"
#include "demo/account/ruvion_link.h"
#include "hv/window.h"
#include "pages/controller_manager.h"
#include "support/client/client.h"
#include "support/gui/screenshots.h"
#include "support/gui/test_window.h"
#include "util/text.h"

namespace {

using demo::World;
using test::InRunLanguage;
using test::Text;

// The sign-in comes before Start, so the client comes up with the account already there. The
// company identity is the one that the name Alex Morgan and the company Harborline Labs belong to.
// Once the meeting frame is shown, home is ready for clicks.
void StartSignedIn(test::Client& client) {
  World::Get<demo::Account>().SignIn(demo::Account::Identity::kCompany);
  client.Start();
  client.user.WaitUntilShown("MeetingItemFrame");
}

// Call this only while the card is closed. With the card or the short profile open there is a
// second HeadFrame, and the plain name no longer says which one is meant.
void OpenProfile(test::Driver& user) {
  user.Click("HeadFrame");  // The card, which has one too, is not shown.
  user.WaitUntilShown("PersonalCenterViewWnd");
}

// The card's name opens the page that changes it, with the name in its field.
void OpenNicknamePage(test::Client& client) {
  StartSignedIn(client);
  OpenProfile(client.user);
  client.user.Click("PersonalCenterViewWnd/UsernameBtn");
  // Waits for the text and not just for the field, so that a test can't start typing before the
  // old name has been filled in.
  client.user.WaitForText("AccountChangeEdit", L"Alex Morgan");
}

TEST(ProfileGallery, ThePersonalCenter) {
  test::Client client;
  StartSignedIn(client);
  OpenProfile(client.user);
  client.user.Shoot("profile");
  client.user.Click("PersonalCenterViewWnd/UsernameBtn");
  client.user.WaitUntilShown("AccountChangeEdit");
  client.user.Shoot("profile_nickname");
  // At 45 characters this is more than the field takes. The journey below shows the limit to be
  // 36, and the old name already uses 11 of them.
  client.user.Type(L", product and design lead of the harbour team");
  client.user.Shoot("profile_nickname_refused");
  client.user.Click("OkBtn");
  client.user.WaitUntilShown(Text(InRunLanguage(L"Your name has been changed", L"名称已修改")));
  client.user.Shoot("profile_name_changed");
}

// Clicking another window hides the card for good, yet home can open it again, and signing out
// from it takes both the card and home away.
TEST(ProfileJourney, TheCardHidesLikeAMenuAndSignsOut) {
  test::Client client;
  test::Driver& user = client.user;
  StartSignedIn(client);
  OpenProfile(user);
  EXPECT_EQ(user.TextOf("PersonalCenterViewWnd/UsernameBtn"), L"Alex Morgan");
  EXPECT_EQ(user.TextOf("PersonalCenterViewWnd/CorpName"), L"Harborline Labs");

  // A window of the test's own gives the user something outside the client to click, which moves
  // the activation away from the card. It lives until the end of the test.
  test::TestWindow other(R"(<window name="Other" size="200 100"/>)");
  user.Click("Other");
  user.WaitUntilGone("PersonalCenterViewWnd");

  OpenProfile(user);
  user.Click("logoutBtn");
  // The two checks below don't wait, so the sign-out has to have run its course here first.
  user.WaitUntilGone("front_view");
  EXPECT_FALSE(World::Get<demo::Account>().signed_in());
  EXPECT_FALSE(user.IsShown("PersonalCenterViewWnd"));
}

// Takes the name page through a refusal and then a success in one visit, and follows the accepted
// name to each place that shows it: the field, home, the card and the account.
TEST(ProfileJourney, TheNewNameIsShownAtHomeAndInTheNextMeeting) {
  test::Client client;
  test::Driver& user = client.user;
  OpenNicknamePage(client);
  EXPECT_TRUE(user.IsShown("PersonalCenterViewWnd"));  // The page is the card's own.
  // And its window is owned by the card's, which the activation goes back to when it closes.
  EXPECT_EQ(GetWindow(user.Find<IHVWin>("ProfileNicknameView")->GetHwnd(), GW_OWNER),
            user.Find<IHVWin>("PersonalCenterViewWnd")->GetHwnd());

  // A name of blanks is refused, and the old one stays.
  user.Click("ClearBtn");
  // Three blanks make a name that isn't empty but has nothing to show. The refusal leaves them in
  // the field and the page open, so the user can go on from there.
  user.Type(L"   ");
  user.Click("OkBtn");
  user.WaitUntilShown(Text(L"A name needs more than blanks"));
  EXPECT_EQ(World::Get<demo::Account>().nickname(), "Alex Morgan");
  EXPECT_TRUE(user.IsShown("ProfileNicknameView"));
  EXPECT_EQ(user.TextOf("AccountChangeEdit"), L"   ");
  user.WaitUntilGone(Text(L"A name needs more than blanks"));

  // Fill replaces what the field holds, so the three blanks left from the refusal don't end up in
  // front of the new name.
  user.Fill("AccountChangeEdit", L"Alex M. Morgan, product and design lead of the team");
  // The name is cut while it is typed, not when it is saved: of its 51 characters the field keeps
  // 36, and the 36th is the l of "lead". The same cut name is expected everywhere below.
  EXPECT_EQ(user.TextOf("AccountChangeEdit"), L"Alex M. Morgan, product and design l");
  user.Click("OkBtn");
  user.WaitUntilGone("ProfileNicknameView");
  user.WaitForText("HeadUserName", L"Alex M. Morgan, product and design l");
  // The card that opened the page is in front again, with the new name.
  user.Advance(200);
  EXPECT_TRUE(user.IsShown("PersonalCenterViewWnd"));
  EXPECT_EQ(user.TextOf("PersonalCenterViewWnd/UsernameBtn"),
            L"Alex M. Morgan, product and design l");
  EXPECT_EQ(World::Get<demo::Account>().nickname(), "Alex M. Morgan, product and design l");
}

// Where the card goes as the page closes, because the activation went past it to another window,
// the toast that says the name changed moves on over the window that the user is left with.
TEST(ProfileJourney, TheNewNameToastFollowsToHomeWhenTheCardGoes) {
  test::Client client;
  test::Driver& user = client.user;
  OpenNicknamePage(client);
  user.Fill("AccountChangeEdit", L"Alex M. Morgan");
  // The order matters from here: the page closes and the toast appears while the card is still
  // there, and only then does the other window take the activation and make the card go.
  user.Click("OkBtn");
  user.WaitUntilGone("ProfileNicknameView");
  user.WaitUntilShown(Text(L"Your name has been changed"));

  test::TestWindow other(R"(<window name="Other" size="200 100"/>)");
  user.Click("Other");
  user.WaitUntilGone("PersonalCenterViewWnd");
  user.Advance(200);
  // An assertion, because the lines below measure the toast and have nothing to measure without
  // it.
  ASSERT_TRUE(user.IsShown(Text(L"Your name has been changed")));
  const RECT toast = user.Find<IHVWin>("ToastContent")->GetScreenRect();
  // With the card gone, HeadFrame is the avatar at home, so its window is the home window.
  const POINT middle = hv::CenterOf(user.Find<IHVFrame>("HeadFrame")->GetWindow()->GetScreenRect());
  // One pixel is allowed because halves are rounded: a toast 101 wide in a window 200 wide would
  // need 49.5 on each side.
  EXPECT_LE(std::abs(hv::CenterOf(toast).x - middle.x), 1);
  EXPECT_LE(std::abs(hv::CenterOf(toast).y - middle.y), 1);
}

// The e-mail page asks for a captcha before it sends a code, then counts down.
void AskForEmailCode(test::Driver& user) {
  OpenProfile(user);
  user.Click(Text(InRunLanguage(L"E-mail", L"邮箱")));
  // This is the address that the binding test later expects in the account and on the card.
  user.Fill("email", L"alex@harborline.example");
  user.Click("GetVerificationCode");
  user.Click("solve");
  // The callers go on to fill in the code on the page behind the captcha, so its window has to be
  // gone first.
  user.WaitUntilGone("CaptchaDialog");
}

TEST(ProfileGallery, AFreeAccountWithItsPlan) {
  test::Client client;
  // StartSignedIn would sign in the company identity, so its steps are repeated here with the
  // personal one.
  World::Get<demo::Account>().SignIn(demo::Account::Identity::kPersonal);
  client.Start();
  client.user.WaitUntilShown("MeetingItemFrame");
  OpenProfile(client.user);
  // The plan's details come from hovering alone, and the pointer stays on the button while the
  // picture is taken.
  client.user.Hover("AccountTypeDetailButton");
  client.user.WaitUntilShown("ProfilePayInfoDetailWnd");
  client.user.Shoot("profile_free_account");
}

TEST(ProfileGallery, TheRuvionUnlinking) {
  test::Client client;
  // Set before the card opens, as its row is looked for by the word it shows: "Linked" for a bound
  // account and "Not linked" for one that isn't.
  World::Get<demo::RuvionLink>().bound.Set(true);
  StartSignedIn(client);
  OpenProfile(client.user);
  client.user.Click(Text(InRunLanguage(L"Linked", L"已绑定")));
  client.user.WaitUntilShown("UnbindRuvionView");
  client.user.Shoot("profile_unbind_ruvion");
}

TEST(ProfileGallery, TheAboutBox) {
  test::Client client;
  StartSignedIn(client);
  OpenProfile(client.user);
  client.user.Click(Text(InRunLanguage(L"About", L"关于")));
  client.user.WaitUntilShown("AppAboutView");
  client.user.Shoot("profile_about");
}

// What was opened for the account goes with it: About from its card closes, and the settings'
// Account tab no longer shows its plan.
TEST(ProfileJourney, SigningOutClosesAboutAndEmptiesTheAccountTab) {
  test::Client client;
  test::Driver& user = client.user;
  World::Get<demo::Account>().SignIn(demo::Account::Identity::kPersonal);
  client.Start();
  OpenProfile(user);
  user.Click(Text(InRunLanguage(L"About", L"关于")));
  user.WaitUntilShown("AppAboutView");
  // Opens the settings by a page command, with the Account tab chosen in its arguments, so no
  // click has to lead there from the card.
  CallPage(contract::page::kSetting, contract::command::kShow,
           framework::Variant::Object(
               {{contract::setting::kSelectedTabId, contract::setting::Tab::kAccount}}));
  user.WaitUntilShown("TopFrame");
  // The tab's action and both texts are seen here first, so that their absence after the sign-out
  // proves a change.
  EXPECT_TRUE(user.IsShown("SettingMainWnd/Action"));
  EXPECT_TRUE(user.IsShown(Text(InRunLanguage(L"Plan", L"套餐"))));
  EXPECT_TRUE(user.IsShown(Text(InRunLanguage(L"Renew", L"续费"))));

  // Signs out at the account itself and not by the card's button, so the windows have to follow
  // the account's state. The settings window stays, and just what it showed of the account goes.
  World::Get<demo::Account>().SignOut();
  user.WaitUntilGone("AppAboutView");
  EXPECT_TRUE(user.IsShown("SettingMainWnd"));
  EXPECT_FALSE(user.IsShown("SettingMainWnd/Action"));
  EXPECT_FALSE(user.IsShown(Text(InRunLanguage(L"Plan", L"套餐"))));
  EXPECT_FALSE(user.IsShown(Text(InRunLanguage(L"Renew", L"续费"))));
}

TEST(ProfileGallery, TheEmailPageCountsDown) {
  test::Client client;
  StartSignedIn(client);
  AskForEmailCode(client.user);
  client.user.Fill("VerificationCodeEdit", L"123456");
  client.user.Shoot("profile_email");
}

TEST(ProfileJourney, AnEmailAddressIsBoundWithTheCodeSentToIt) {
  test::Client client;
  test::Driver& user = client.user;
  StartSignedIn(client);
  AskForEmailCode(user);
  // While the countdown runs, no second code can be asked for.
  EXPECT_FALSE(user.Find("GetVerificationCode")->IsEnabled());
  // Kept for two comparisons: a refused code must leave this address in place, and an accepted one
  // must take it off the card.
  const std::string before = World::Get<demo::Account>().email();
  // Another code is refused where it was typed, and nothing changes.
  user.Fill("VerificationCodeEdit", L"654321");
  user.Click("OkBtn");
  user.WaitUntilShown(Text(L"That code is not the one we sent"));
  EXPECT_EQ(user.TextOf("VerificationCodeEdit"), L"654321");
  EXPECT_EQ(World::Get<demo::Account>().email(), before);
  user.Fill("VerificationCodeEdit", L"123456");
  user.Click("OkBtn");
  user.WaitUntilGone("ProfileEmailView");
  EXPECT_EQ(World::Get<demo::Account>().email(), "alex@harborline.example");
  // The card's row shows the new address where it showed the old one.
  OpenProfile(user);
  user.WaitUntilShown(Text(L"alex@harborline.example"));
  // An account may have had no address before, and then there is no old text to look for.
  if (!before.empty()) EXPECT_FALSE(user.IsShown(Text(util::Utf8ToUtf16(before))));
}

TEST(ProfileJourney, RuvionIsUnlinkedAfterAConfirmation) {
  test::Client client;
  test::Driver& user = client.user;
  World::Get<demo::RuvionLink>().bound.Set(true);
  StartSignedIn(client);
  OpenProfile(user);
  user.Click(Text(L"Linked"));
  user.Click("UnbindRuvionView/OkBtn");
  user.WaitUntilGone("UnbindRuvionView");
  // The confirmation changes the link in the demo world. The card is then opened anew to see that
  // its row follows.
  EXPECT_FALSE(*World::Get<demo::RuvionLink>().bound);
  OpenProfile(user);
  user.WaitUntilShown(Text(L"Not linked"));
}

void OpenPracticeCenter(test::Driver& user) {
  OpenProfile(user);
  user.Click("ParcticeCenterItem/listItemBackgroundBtn");
  user.WaitUntilShown("PracticePage");
}

TEST(ProfileGallery, ThePracticeCenter) {
  test::Client client;
  StartSignedIn(client);
  OpenPracticeCenter(client.user);
  client.user.Shoot("profile_practice_center");
}

// The history holds two pages, the first one and the step. Back and forward move between them, and
// the refresh after going back must show the first page again and not the step.
TEST(ProfileJourney, ThePracticeCenterGoesBackAndForthAndAsksBeforeItCloses) {
  test::Client client;
  test::Driver& user = client.user;
  StartSignedIn(client);
  OpenPracticeCenter(user);
  user.Click("next");
  user.WaitUntilShown("PracticeStepPage");
  user.Click("goBackBtn");
  user.WaitUntilShown("PracticePage");
  user.Click("goForwardBtn");
  user.WaitUntilShown("PracticeStepPage");
  user.Click("goBackBtn");
  user.Click("refreshBtn");
  user.WaitUntilShown("PracticePage");

  // The first close is answered by the page with a status text and leaves the window open. Only
  // the second one closes it.
  user.Click("PracticeCenterWnd/closebutton");
  user.WaitForText("PracticePage/status", L"Your place is kept. Close the window again to leave.");
  user.Click("PracticeCenterWnd/closebutton");
  user.WaitUntilGone("PracticeCenterWnd");
}

void OpenShortProfile(test::Driver& user) {
  OpenProfile(user);
  user.Click(Text(InRunLanguage(L"Account", L"账号")));
  user.WaitUntilShown("ShortProfileView");
}

TEST(ProfileJourney, SigningOutClosesTheShortProfile) {
  test::Client client;
  test::Driver& user = client.user;
  StartSignedIn(client);
  OpenShortProfile(user);
  // The short profile has an avatar of its own.
  user.Click("front_view/HeadFrame");
  // The button is named through its card, which was opened from home while the short profile
  // stayed open.
  user.Click("PersonalCenterViewWnd/logoutBtn");
  user.WaitUntilGone("ShortProfileView");
  EXPECT_FALSE(World::Get<demo::Account>().signed_in());
}

// The account's password is changed after an identity check.
void CheckIdentity(test::Driver& user) {
  OpenShortProfile(user);
  user.Click(Text(InRunLanguage(L"Change", L"修改")));
  user.WaitUntilShown("AuthenticationView");
}

TEST(ProfileGallery, TheShortProfile) {
  test::Client client;
  StartSignedIn(client);
  OpenShortProfile(client.user);
  client.user.Shoot("profile_short");
}

TEST(ProfileJourney, TheShortProfileShowsTheAccountAndLeadsOnFromItsRows) {
  test::Client client;
  test::Driver& user = client.user;
  World::Get<demo::RuvionLink>().bound.Set(true);
  StartSignedIn(client);
  OpenShortProfile(user);
  EXPECT_TRUE(user.IsShown(Text(L"Alex Morgan")));
  EXPECT_TRUE(user.IsShown(Text(L"+1 202****0123")));
  EXPECT_TRUE(user.IsShown(Text(L"Harborline Labs")));
  EXPECT_EQ(user.TextOf("ShortProfileView/WindowTitle"), L"Your account");

  // It stays open when another window comes to the front.
  {
    // The block destroys the other window at its end, before the test goes back to the short
    // profile's rows.
    test::TestWindow other(R"(<window name="Other" size="200 100"/>)");
    user.Click("Other");
    EXPECT_TRUE(user.IsShown("ShortProfileView"));
  }
  user.Click(Text(L"Linked"));
  user.WaitUntilShown("UnbindRuvionView");
}

TEST(ProfileGallery, TheIdentityCheck) {
  test::Client client;
  StartSignedIn(client);
  CheckIdentity(client.user);
  client.user.Shoot("profile_identity_check");
}

TEST(ProfileJourney, TheIdentityCheckPassesThroughItsCaptchaToTheCode) {
  test::Client client;
  test::Driver& user = client.user;
  StartSignedIn(client);
  CheckIdentity(user);
  EXPECT_EQ(user.TextOf("phoneNum"), L"+1 202****0123");
  // The check goes from the confirmed phone number to the captcha, and from the solved captcha to
  // the window that takes the code.
  user.Click("AuthenticationView/OkBtn");
  user.WaitUntilShown("CaptchaPage");
  user.Click("solve");
  user.WaitUntilGone("CaptchaDialog");
  user.WaitUntilShown("SmsCodeCheckWnd");
}

// By the keyboard alone: Enter asks for the code, and the captcha opens with the keyboard on its
// button, which Space presses. Its page comes after the window.
TEST(ProfileJourney, TheCaptchaOpensWithTheKeyboardOnItsButton) {
  test::Client client;
  test::Driver& user = client.user;
  StartSignedIn(client);
  CheckIdentity(user);
  user.Press(VK_RETURN);
  user.WaitUntilShown("CaptchaPage");
  // The keyboard reaches the button some time after the page is shown, so this polls. Pressing
  // Space any earlier could miss the button.
  EXPECT_TRUE(user.WaitUntil([&] { return user.Find("CaptchaPage/solve")->HasFocus(); }));
  user.Press(VK_SPACE);
  user.WaitUntilGone("CaptchaDialog");
  user.WaitUntilShown("SmsCodeCheckWnd");
}

TEST(ProfileGallery, TheMessageCenter) {
  test::Client client;
  StartSignedIn(client);
  OpenProfile(client.user);
  // Taken before the message center is opened, because the red dot on the entrance goes once the
  // message has been read.
  client.user.Shoot("profile_messages_entrance");
  client.user.Click("MessageCenterBtn");
  client.user.WaitUntilShown("MessagesPage");
  client.user.Shoot("profile_messages");
  client.user.Click("open_update");
  client.user.WaitUntilShown("MessagePage/back");
  client.user.Shoot("profile_message");
}

TEST(ProfileJourney, AMessageIsReadAndItsLinkOpensAndTheDotClears) {
  test::Client client;
  test::Driver& user = client.user;
  StartSignedIn(client);
  OpenProfile(user);
  EXPECT_TRUE(user.IsShown("MessageCenterBtn/redDot"));
  user.Click("MessageCenterBtn");
  user.Click("open_update");
  // A message leads back to the list, and the list to it again.
  user.Click("MessagePage/back");
  user.Click("open_update");
  user.Click("learnMore");
  user.WaitUntilShown("HelpPage");
  user.WaitForText("MessagePage/status", L"Opened beside this window.");
  user.Click("HelpPage/done");
  user.Click("newWindow");
  // The new window goes by the same name as the first, so it is told by its width of 960.
  user.WaitUntil([&] { return user.Find<IHVWin>("messageCenterWnd")->GetSize().cx == 960; });

  // The second window goes with the first.
  CallPage(contract::page::kMessageCenter, contract::command::kClose);
  user.WaitUntilGone("messageCenterWnd");
  OpenProfile(user);
  EXPECT_FALSE(user.IsShown("MessageCenterBtn/redDot"));
}

}  // namespace
