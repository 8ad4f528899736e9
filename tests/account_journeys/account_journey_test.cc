/*
 * Walks the account screens with simulated mouse and keyboard input, from the start of the client
 * to a signed-in front view or an accepted guest, and checks the demo's account and meeting state
 * behind them. The fixture's openers each lead to one page, and the tests carry on from there;
 * sign-ins end in a shared check of the identity and the log. A second group, under an alias of
 * the same fixture, walks the same routes to take named pictures. Much of the text is typed at
 * whatever has the focus, so the order of steps and the waits between them matter.
 */
#include <gmock/gmock.h>

#include "contract/pages.h"
#include "demo/account/account.h"
#include "demo/core/model.h"
#include "demo/meeting/meeting.h"
#include "support/client/client.h"

namespace {

using demo::World;
using Identity = demo::Account::Identity;

constexpr char kToast[] = "ToastContent/Content";
constexpr wchar_t kPrivateUrl[] = L"orvane://config/private";
// The same meeting code that OpenGuestCheck types, so that the link and the join window both lead
// to a phone check.
constexpr wchar_t kCheckedMeetingUrl[] = L"orvane://page/inmeeting?meeting_code=100200305";

class AccountJourney : public testing::Test {
 protected:
  // Returns only once the dialog has gone, so that what a test types next cannot land in it.
  void SolveCaptcha() {
    user_.Click("CaptchaDialog/solve");
    user_.WaitUntilGone("CaptchaDialog");
  }

  // Presses Tab, or Shift+Tab, until the button has the focus, then Space. A button that already
  // has the focus gets no Tab. A failed assertion leaves this helper before Space, but the calling
  // test goes on.
  void PressByKeyboard(const test::Target& button, bool backwards = false) {
    constexpr int kMostStops = 16;
    // The limit ends the loop when the button is not in the tab order.
    for (int i = 0; i < kMostStops && !user_.Find(button)->HasFocus(); ++i) {
      backwards ? user_.Press({VK_SHIFT, VK_TAB}) : user_.Press(VK_TAB);
    }
    ASSERT_TRUE(user_.Find(button)->HasFocus());
    user_.Press(VK_SPACE);
  }

  void OpenSmsSignIn() {
    client_.Start();
    user_.Click("RegistrationOrLoginBtn");
    // No field is named here, so the page has to give the keyboard to the phone number itself.
    user_.Type(L"2025550123");
    user_.Click("UseSmsLoginBtn");
  }

  void OpenPasswordSetting() {
    OpenSmsSignIn();
    user_.Click("NewUserRegisterBtn");
    SolveCaptcha();
    // The end of the captcha does not yet mean that the code can be typed; digits sent before the
    // focus arrives would be lost to this field.
    user_.WaitUntil([&] { return user_.Find("SmsCodeInputEdit1")->HasFocus(); });
    user_.Type(L"123456");
    user_.WaitUntilShown("PasswordSettingWnd");
  }

  void OpenPhoneBinding() {
    client_.Start();
    user_.Click("SSOLoginBtn");
    user_.Click("UseMailLoginBtn");
    // The newline submits the address. This one leads to phone binding, where alex@ of the same
    // domain signs in at once.
    user_.Type(L"new@harborline.example\n");
    user_.WaitUntilShown("BindMobilePhoneWnd");
  }

  void OpenRuvionConfirmation() {
    client_.Start(L"orvane://auth/sso?sso_auth_code=new-ruvion");
    user_.Fill("PhoneNumberInputEdit", L"2025550123");
    user_.Fill("SmsInputEdit", L"123456");
    user_.Click("BingMobilePhoneBtn");
    user_.WaitUntilShown("RuvionBindingComfirmWnd");
  }

  void OpenGuestCheck() {
    client_.Start();
    user_.Click("GuideFrame/JoinBtn");
    // Tab moves from the code to the name, and the newline joins.
    user_.Fill("MeetingCodeEdit", L"100200305\tSam\n");
    user_.WaitUntilShown("GuestCheckPhoneFrame");
  }

  // Waits for the front view before it reads the identity, which is settled only by then. The log
  // must not hold the code 123456, which several of the journeys type.
  void ExpectSignedInAs(Identity identity) {
    user_.WaitUntilShown("front_view");
    EXPECT_EQ(account_.identity(), identity);
    EXPECT_THAT(client_.world.ReadLog(), testing::Not(testing::HasSubstr("123456")));
  }

  // Declared before user_, which is bound to a part of it: members are initialized in the order of
  // their declaration.
  test::Client client_;
  test::Driver& user_ = client_.user;
  demo::Account& account_ = World::Get<demo::Account>();
};

TEST_F(AccountJourney, AnIdentityIsChosenByKeyboardAndSwitchedByMouse) {
  OpenSmsSignIn();
  user_.Type(L"\t123456\n");
  user_.WaitUntilShown("SelectLoginWnd");
  user_.Press(VK_DOWN);
  user_.Press(VK_RETURN);
  ExpectSignedInAs(Identity::kCompany);

  user_.Click(test::Text(L"Alex Morgan"));
  user_.Click(test::Text(L"Switch identity"));
  user_.Click("SelectPersonControl");
  user_.Click("ConfirmBtn");
  // The front view has been shown before, so waiting for it alone could pass too early; the
  // chooser has to go first.
  user_.WaitUntilGone("SelectLoginWnd");
  ExpectSignedInAs(Identity::kPersonal);
}

TEST_F(AccountJourney, SingleSignOnByDomainAfterAMistake) {
  client_.Start();
  user_.Click("SSOLoginBtn");
  user_.Fill("DomainInputEdit", L"harbor");
  user_.Click("LoginBtn");
  user_.WaitForText(kToast, L"No organization uses this domain");
  user_.Click("DomainInputEdit");
  // Continues the rejected text: "harbor" and "line" make "harborline". The toast must therefore
  // leave the field's content alone.
  user_.Type(L"line");
  user_.Click("LoginBtn");
  ExpectSignedInAs(Identity::kCompany);
}

TEST_F(AccountJourney, SingleSignOnByMailWithTheKeyboard) {
  client_.Start();
  PressByKeyboard("SSOLoginBtn");
  PressByKeyboard("UseMailLoginBtn");
  user_.Type(L"alex@elsewhere.example\n");
  user_.WaitForText(kToast, L"This address is not set up for single sign-on");
  // Selects the rejected address, so that the next one replaces it. The capitals in that one check
  // that case does not matter.
  user_.Press({VK_CONTROL, 'A'});
  user_.Type(L"Alex@Harborline.example\n");
  ExpectSignedInAs(Identity::kCompany);
}

TEST_F(AccountJourney, SigningUpSetsThePasswordAndTheName) {
  OpenPasswordSetting();
  // Two Tabs lead from the password to the name, past one stop between them. The name has 27
  // characters, over the limit of 20, so the prompt appears and the button is disabled.
  user_.Type(L"Sunrise77\t\tSam Rivera of the long name");
  user_.WaitForText("Prompt", L"Use at most 20 characters");
  EXPECT_FALSE(user_.Find("ConfirmBtn")->IsEnabled());
  // Replaces only the name; the password typed before the mistake has to survive, as CheckPassword
  // shows below.
  user_.Press({VK_CONTROL, 'A'});
  user_.Type(L"Sam Rivera\n");
  ExpectSignedInAs(Identity::kPersonal);

  EXPECT_EQ(account_.nickname(), "Sam Rivera");
  EXPECT_EQ(account_.CheckPassword("2025550123", "Sunrise77"), demo::Account::Verdict::kAccepted);
  EXPECT_THAT(client_.world.ReadLog(), testing::Not(testing::HasSubstr("Sunrise")));
}

// The page gives the keyboard to the phone number as it comes.
TEST_F(AccountJourney, ANewColleagueBindsAPhoneWithTheKeyboard) {
  OpenPhoneBinding();
  user_.WaitUntil([&] { return user_.Find("PhoneNumberInputEdit")->HasFocus(); });
  user_.Type(L"2025550123");
  PressByKeyboard("GetSMSCodeBtn");
  SolveCaptcha();
  user_.WaitForText(kToast, L"Demo message: your code is 123456");
  // Typed without choosing a field, so the page must have moved the focus to the code after
  // sending it.
  user_.Type(L"123450\n");
  user_.WaitForText(kToast, L"Incorrect code. Try again");
  // Backspace takes the last digit off "123450", and the 6 makes it "123456".
  user_.Type(L"\b6\n");
  ExpectSignedInAs(Identity::kCompany);
}

TEST_F(AccountJourney, ANewRuvionAccountIsDeclinedAndThenConfirmed) {
  OpenRuvionConfirmation();
  user_.Click("Back");
  EXPECT_FALSE(account_.signed_in());
  // Nothing is filled in again: after Back, the page still holds the phone number and the code.
  user_.Click("BingMobilePhoneBtn");
  PressByKeyboard("BindingNewRuvionBtn");
  ExpectSignedInAs(Identity::kPersonal);
}

TEST_F(AccountJourney, AGuestConfirmsAPhoneInTheJoinWindow) {
  OpenGuestCheck();
  user_.Click("JoinWnd/Back");
  // Joins again without typing, so the meeting code and the name have outlived the way back.
  user_.Click("JoinWnd/JoinBtn");
  user_.WaitUntilShown("GuestCheckPhoneFrame");
  user_.Type(L"2025550188\t111111");
  user_.Click("CheckBtn");
  user_.WaitForText(kToast, L"Incorrect code. Try again");
  user_.Fill("SmsInputEdit", L"123456");
  // Shift+Tab from the code field covers the reverse tab order, which has to reach the button
  // within the same limit.
  PressByKeyboard("CheckBtn", /*backwards=*/true);
  user_.WaitUntilGone("JoinWnd");
  EXPECT_TRUE(World::Get<demo::Meeting>().in_meeting());
}

TEST_F(AccountJourney, AGuestCanSignInInstead) {
  OpenGuestCheck();
  user_.Click("SignInorUpBtn");
  user_.WaitUntilGone("JoinWnd");
  // Goes to the sign-in page behind the join window, which must have the focus on its phone number
  // by now.
  user_.Type(L"2025550123\tOrvane2024\n");
  ExpectSignedInAs(Identity::kPersonal);
}

TEST_F(AccountJourney, AGuestWhoFollowsALinkIsCheckedInAWindow) {
  client_.Start(kCheckedMeetingUrl);
  user_.Click("GuestCheckWnd/closebutton");
  // Refusing the check by closing its window ends the meeting window too.
  user_.WaitUntilGone("InMeetingWnd");

  // Hands the link to the client that is already running, unlike Start above.
  client_.HandOff(kCheckedMeetingUrl);
  user_.WaitUntilShown("GuestCheckWnd");
  user_.Type(L"2025550188\t123456");
  user_.Click("CheckBtn");
  user_.WaitUntilGone("GuestCheckWnd");
  user_.WaitUntilShown(test::Text(L"Join"));
}

TEST_F(AccountJourney, ThePrivateDeploymentPagesPushAndPop) {
  client_.Start(kPrivateUrl);
  user_.Click("ManualSettingBtn");
  user_.Click("UseDomainLoginBtn");
  user_.WaitUntilGone("ManualSettingServerConfigWnd");
  // The parent's name tells this button from the one of the same name on the first page.
  user_.Click("SsoServerConfigWnd/ManualSettingBtn");
  user_.WaitUntilGone("SsoServerConfigWnd");
  // One Back is enough: the two settings pages replace each other instead of piling up, so the
  // first page comes next.
  user_.Click("Back");
  user_.WaitUntilGone("ManualSettingServerConfigWnd");

  PressByKeyboard("ManualSettingBtn");
  user_.Type(L"meet.harborline.example\t80\n");
  user_.WaitForText(kToast, L"No server answers at this address");
  // Two Backspaces remove the refused port "80" before 443 is typed; the address stays as it was.
  user_.Type(L"\b\b443\n");
  ExpectSignedInAs(Identity::kCompany);
}

TEST_F(AccountJourney, APrivateDeploymentIsFoundByItsDomain) {
  client_.Start();
  client_.HandOff(kPrivateUrl);
  user_.WaitUntilShown("PrivateMainViewWnd");
  user_.Type(L"harborline\n");
  SolveCaptcha();
  ExpectSignedInAs(Identity::kCompany);
  // Asked without waiting, so the private window must have gone by the time the front view shows.
  EXPECT_FALSE(user_.IsShown("PrivateMainViewWnd"));
}

using AccountGallery = AccountJourney;

TEST_F(AccountGallery, Identities) {
  // Signed in before the start, so that the client opens on the front view without a sign-in page.
  account_.SignIn(Identity::kCompany);
  client_.Start();
  user_.Click(test::Text(L"Alex Morgan"));
  user_.Shoot("account_choice");
  user_.Click("neutralButton");
  user_.Shoot("account_switch");
}

TEST_F(AccountGallery, SingleSignOn) {
  client_.Start();
  user_.Click("SSOLoginBtn");
  user_.Shoot("account_sso_domain");
  user_.Click("UseMailLoginBtn");
  // Lives to the end of the test, and so covers both the submitted address and the picture.
  const basalt::ManualClock clock;
  user_.Type(L"alex@harborline.example\n");
  user_.Shoot("account_sso_mail");
}

TEST_F(AccountGallery, PasswordSetting) {
  OpenPasswordSetting();
  user_.Type(L"Sunrise77\t\tSam Rivera");
  // Moves time on by the length of a toast, so that none is left in the picture.
  user_.Advance(demo::kToastDurationMs);
  user_.Shoot("account_set_password");
}

TEST_F(AccountGallery, PhoneBinding) {
  OpenPhoneBinding();
  user_.Fill("PhoneNumberInputEdit", L"2025550123\t123456");
  user_.Shoot("account_bind_phone");
}

TEST_F(AccountGallery, RuvionConfirmation) {
  OpenRuvionConfirmation();
  user_.Shoot("account_ruvion_confirm");
}

TEST_F(AccountGallery, GuestInTheJoinWindow) {
  OpenGuestCheck();
  user_.Shoot("account_guest_check");
}

TEST_F(AccountGallery, GuestFromALink) {
  client_.Start(kCheckedMeetingUrl);
  user_.WaitUntilShown("GuestCheckWnd");
  user_.Shoot("account_guest_window");
}

TEST_F(AccountGallery, PrivateDeployment) {
  client_.Start(kPrivateUrl);
  user_.Fill("EnterpriseDomainInputEdit", L"harborline");
  user_.Shoot("account_private_start");
  user_.Click("ManualSettingBtn");
  user_.Shoot("account_private_servers");
  user_.Click("UseDomainLoginBtn");
  user_.Shoot("account_private_domain");
}

}  // namespace
