/*
 * Signs in through the whole client as a user would, with mouse or keyboard, by password, by
 * message code or after a reset. Each test starts a client and opens the sign-in page, where the
 * phone number field already has the focus, so many begin by typing. Answers arrive after a delay,
 * so the steps wait for a toast, a window or the focus before going on. The gallery tests at the
 * end take the same paths to shoot pictures of the pages.
 */
#include <gmock/gmock.h>

#include "basalt/timer.h"
#include "contract/pages.h"
#include "hv/button.h"
#include "hv/edit.h"
#include "support/client/client.h"
#include "uikit/view/refusal_note.h"

namespace {

using testing::HasSubstr;
using testing::Not;

constexpr char kToast[] = "ToastContent/Content";

class SignInJourney : public testing::Test {
 protected:
  void SetUp() override {
    client_.Start();
    user_.Click("RegistrationOrLoginBtn");
  }

  // Waiting for the dialog to go keeps the next keys and clicks from arriving while it is still
  // up.
  void SolveCaptcha() {
    user_.Click("CaptchaDialog/solve");
    user_.WaitUntilGone("CaptchaDialog");
  }

  void ShiftTabTo(const test::Target& target) {
    // The focus is checked before each press, so a target that already has it takes none. The
    // limit ends the search for one that cannot be reached.
    constexpr int kMostStops = 12;
    for (int i = 0; i < kMostStops && !user_.Find(target)->HasFocus(); ++i) {
      user_.Press({VK_SHIFT, VK_TAB});
    }
    ASSERT_TRUE(user_.Find(target)->HasFocus());
  }

  // The log is read once the front view is up, so it covers the whole exchange. A secret may be
  // given as a prefix, to catch several attempts at once.
  void ExpectSignedInAndNoSecretKept(std::string_view secret) {
    user_.WaitUntilShown("front_view");
    EXPECT_THAT(client_.world.ReadLog(), Not(HasSubstr(secret)));
  }

  // Declared before user_, which refers to a part of it and so needs it built first.
  test::Client client_;
  test::Driver& user_ = client_.user;
};

TEST_F(SignInJourney, ByPasswordWithTheMouseAfterTwoMistakes) {
  user_.Click("CountryCodeSearchEdit");
  user_.Click(test::Text(L"United Kingdom"));
  // A number takes digits only, and says so beside itself.
  user_.Fill("PhoneNumberInputEdit", L"202 ");
  EXPECT_EQ(user_.TextOf("AccountLoginWnd/PhoneNumberNoteStatic"),
            L"Only digits can be entered here");
  // Fill put in 202 and refused the space, and Type goes on from there without the dash: 202, 555
  // and 0123 make 2025550123.
  user_.Type(L"555-0123");
  EXPECT_EQ(user_.TextOf("AccountLoginWnd/PhoneNumberInputEdit"), L"2025550123");
  user_.Fill("PasswordInputEdit", L"Orvane2023");
  user_.Click("AccountLoginWnd/LoginBtn");
  // The same number is accepted below under the United States, so it is the country chosen here
  // that makes it unknown.
  user_.WaitForText(kToast, L"No account uses this phone number");
  // The toast leaves in view what the user turns to next.
  const RECT toast = user_.Find("ToastContent")->GetScreenRect();
  for (const char* control : {"CountryCodeSearchEdit", "AccountLoginWnd/PhoneNumberInputEdit",
                              "PasswordInputEdit", "ForgetPassword", "RemberPassword",
                              "AccountLoginWnd/LoginBtn", "UseSmsLoginBtn", "NewUserRegisterBtn"}) {
    EXPECT_TRUE(hv::IsEmpty(hv::Intersect(toast, user_.Find(control)->GetScreenRect()))) << control;
  }

  user_.Fill("CountryCodeSearchEdit", L"1");
  user_.Click(test::Text(L"United States"));
  user_.Click("AccountLoginWnd/LoginBtn");
  user_.WaitForText(kToast, L"Incorrect password. Try again");
  // A refused password stays in its field, so that the user can correct it.
  EXPECT_EQ(user_.Find<IHVEdit>("PasswordInputEdit")->GetText(), L"Orvane2023");

  user_.Fill("PasswordInputEdit", L"Orvane2024");
  user_.Click("AccountLoginWnd/LoginBtn");
  // This prefix is common to the wrong password and the right one, so neither may be in the log.
  ExpectSignedInAndNoSecretKept("Orvane202");
}

// A refused character and an unknown country code are both told under the number, one above the
// other, and the field below makes room for them.
TEST_F(SignInJourney, AnUnknownCodeAndARefusedCharacterAreBothReadable) {
  user_.Fill("PhoneNumberInputEdit", L"20a");
  user_.Fill("CountryCodeSearchEdit", L"99");
  user_.WaitUntilShown("AreaCodeErrorStatic");
  ASSERT_TRUE(user_.IsShown("AccountLoginWnd/PhoneNumberNoteStatic"));
  ASSERT_TRUE(user_.IsShown("AreaCodeErrorStatic"));
  const RECT error = user_.Find("AreaCodeErrorStatic")->GetScreenRect();
  const RECT note = user_.Find("AccountLoginWnd/PhoneNumberNoteStatic")->GetScreenRect();
  EXPECT_TRUE(hv::IsEmpty(hv::Intersect(error, note)));
  const RECT below = user_.Find("PasswordTitleStatic")->GetScreenRect();
  // Either text may be the lower one, so the larger bottom counts. With bottoms at 210 and 228 the
  // title must start at 228 or below.
  EXPECT_LE(std::max(error.bottom, note.bottom), below.top);

  // The code takes digits only too, and says so under itself.
  user_.Type(L"\ba");
  EXPECT_EQ(user_.TextOf("CountryCodeSearchEdit"), L"9");
  EXPECT_EQ(user_.TextOf("CountryCodeNoteStatic"), L"Only digits can be entered here");
  // An accepted digit right after the refused letter must not take the note away.
  user_.Type(L"9");
  EXPECT_TRUE(user_.IsShown("CountryCodeNoteStatic"));

  // Once the code is one that exists, only the number's note is left, where it was.
  user_.Type(L"\b\b44\n");
  user_.WaitUntilGone("AreaCodeErrorStatic");
  EXPECT_TRUE(user_.IsShown("AccountLoginWnd/PhoneNumberNoteStatic"));
}

// The note stays for as long as it takes to read it, whatever is typed after the refused
// character, and then goes as the user types on or leaves the field.
TEST_F(SignInJourney, ARefusedCharacterIsToldForFourSecondsWhateverIsTypedAfterIt) {
  constexpr char kNote[] = "AccountLoginWnd/PhoneNumberNoteStatic";
  user_.Click("PhoneNumberInputEdit");
  // From here time moves only by Advance, which lets the checks fall one millisecond either side
  // of the limit.
  const basalt::ManualClock clock;
  user_.Type(L"ab2025550123");
  EXPECT_EQ(user_.TextOf("AccountLoginWnd/PhoneNumberInputEdit"), L"2025550123");
  EXPECT_EQ(user_.TextOf(kNote), L"Only digits can be entered here");
  user_.Advance(uikit::RefusalNote::kShownAtLeastMs - 1);
  // Takes off the final 3 and types it again: the number is unchanged, but the user has typed
  // within the time.
  user_.Type(L"\b3");
  EXPECT_TRUE(user_.IsShown(kNote));
  user_.Advance(1);
  // The time is up, yet the note stays while the field keeps the focus, until the next key.
  EXPECT_TRUE(user_.IsShown(kNote));
  // This also removes the last digit for good, which is why the number ends in 012 at the end of
  // the test.
  user_.Type(L"\b");
  EXPECT_FALSE(user_.IsShown(kNote));

  // Left before its time, the note goes when the time is up; left after it, at once.
  user_.Type(L"-");
  user_.Click("PasswordInputEdit");
  user_.Advance(uikit::RefusalNote::kShownAtLeastMs - 1);
  EXPECT_TRUE(user_.IsShown(kNote));
  user_.Advance(1);
  EXPECT_FALSE(user_.IsShown(kNote));
  user_.Click("PhoneNumberInputEdit");
  user_.Type(L"-");
  user_.Advance(uikit::RefusalNote::kShownAtLeastMs);
  EXPECT_TRUE(user_.IsShown(kNote));
  user_.Click("PasswordInputEdit");
  EXPECT_FALSE(user_.IsShown(kNote));
  EXPECT_EQ(user_.TextOf("AccountLoginWnd/PhoneNumberInputEdit"), L"202555012");
}

TEST_F(SignInJourney, ByPasswordWithTheKeyboard) {
  ShiftTabTo("CountryCodeSearchEdit");
  // Enter takes the match for what was typed, so 4 becomes 44.
  user_.Type(L"4\n");
  EXPECT_EQ(user_.TextOf("CountryCodeSearchEdit"), L"44");
  // In one run: clear the 44, choose 1, go on to the number and the password, and sign in with
  // Enter.
  user_.Type(L"\b\b1\n\t2025550123\tOrvane2024\n");
  ExpectSignedInAndNoSecretKept("Orvane2024");
  // The keyboard starts on the new page as on a window that opens, not on its title bar.
  user_.Press(VK_TAB);
  EXPECT_TRUE(user_.Find("HeadFrame")->HasFocus());

  user_.Press(VK_RETURN);
  ShiftTabTo(test::Text(L"Sign out"));
  user_.Press(VK_RETURN);
  user_.WaitUntilShown("GuideFrame");
  user_.Press(VK_TAB);
  EXPECT_TRUE(user_.Find("SettingButton")->HasFocus());
}

// Tab walks every control of the page in reading order, and comes round to the phone number.
TEST_F(SignInJourney, TabReachesEveryControlInReadingOrder) {
  user_.Fill("PhoneNumberInputEdit", L"2025550123");
  user_.Fill("PasswordInputEdit", L"Orvane2024");
  // The walk starts from the password field, which was filled last.
  for (const char* next : {"ForgetPassword", "RemberPassword", "AccountLoginWnd/LoginBtn",
                           "UseSmsLoginBtn", "NewUserRegisterBtn"}) {
    user_.Press(VK_TAB);
    EXPECT_TRUE(user_.Find(next)->HasFocus()) << next;
  }
  ShiftTabTo("RemberPassword");
  const bool remembered = user_.Find<IHVCheckButton>("RemberPassword")->IsChecked();
  user_.Press(VK_SPACE);
  EXPECT_NE(user_.Find<IHVCheckButton>("RemberPassword")->IsChecked(), remembered);
  ShiftTabTo("PhoneNumberInputEdit");
  user_.Press({VK_SHIFT, VK_TAB});
  EXPECT_TRUE(user_.Find("CountryCodeSearchEdit")->HasFocus());
  user_.Press({VK_SHIFT, VK_TAB});
  EXPECT_TRUE(user_.Find("Back")->HasFocus());
  user_.Press(VK_RETURN);
  user_.WaitUntilGone("AccountLoginWnd");
}

TEST_F(SignInJourney, BySmsCodeWithTheKeyboard) {
  user_.Type(L"2025550123");
  ShiftTabTo("UseSmsLoginBtn");
  user_.Press(VK_RETURN);
  EXPECT_EQ(user_.TextOf("SmsCodeLoginWnd/PhoneNumberInputEdit"), L"2025550123");

  ShiftTabTo("GetSMSCodeBtn");
  user_.Press(VK_SPACE);
  SolveCaptcha();
  user_.WaitForText(kToast, L"Demo message: your code is 123456");
  user_.Type(L"123450\n");
  user_.WaitForText(kToast, L"Incorrect code. Try again");
  // Backspace removes only the wrong last digit, so 123450 becomes 123456.
  user_.Type(L"\b6\n");
  user_.WaitUntilShown("SelectLoginWnd");
  // The window to choose from can be accepted with Enter as it opens, with no move of the focus
  // first.
  user_.Press(VK_RETURN);
  ExpectSignedInAndNoSecretKept("12345");
}

TEST_F(SignInJourney, ANewCodeHasToWaitAMinuteAndBackLeavesBothPages) {
  user_.Click("UseSmsLoginBtn");
  user_.Click("GetSMSCodeBtn");
  user_.WaitForText(kToast, L"Enter a valid phone number first");

  user_.Fill("SmsCodeLoginWnd/PhoneNumberInputEdit", L"2025550123");
  user_.Click("GetSMSCodeBtn");
  SolveCaptcha();
  user_.WaitUntilShown("GetSMSVoiceCodeStatic");
  EXPECT_FALSE(user_.Find("GetSMSCodeBtn")->IsEnabled());
  // One minute in milliseconds, after which the button can be used again.
  user_.Advance(60'000);
  EXPECT_EQ(user_.TextOf("GetSMSCodeBtn"), L"Send again");
  EXPECT_TRUE(user_.Find("GetSMSCodeBtn")->IsEnabled());

  user_.Click("Back");
  // One Back is enough: the password page under this one goes too, and the bar with them.
  user_.WaitUntilGone("NavigationBarFrame");
}

TEST_F(SignInJourney, AForgottenPasswordIsResetAndThenUsed) {
  user_.Type(L"2025550123");
  user_.Click("ForgetPassword");
  SolveCaptcha();
  user_.WaitUntil([&] { return user_.Find("SmsCodeInputEdit1")->HasFocus(); });
  // The sixth digit sends the code without Enter. After the refusal, replacing the last digit
  // fills the boxes and sends it again.
  user_.Type(L"123455");
  user_.WaitForText(kToast, L"Incorrect code. Try again");
  user_.Type(L"\b6");

  user_.Type(L"harbour\n");
  // Seven letters are not enough to confirm, so the Enter typed with them does nothing. Adding 77
  // makes the password acceptable.
  EXPECT_FALSE(user_.Find("ConfirmBtn")->IsEnabled());
  user_.Type(L"77\n");
  user_.WaitForText(kToast, L"Your password has been changed");
  user_.WaitUntilGone("ResetPasswordWnd");

  // The login page under the reset page still has the phone number, so only the password is
  // needed.
  user_.Fill("AccountLoginWnd/PasswordInputEdit", L"harbour77\n");
  ExpectSignedInAndNoSecretKept("harbour");
}

using SignInGallery = SignInJourney;

// The alias gives these tests a suite name of their own on the same fixture, so a filter can run
// the pictures apart from the journeys.
TEST_F(SignInGallery, PasswordAndCountry) {
  user_.Shoot("sign_in_password_empty");
  user_.Type(L"202a");
  user_.Shoot("sign_in_phone_refused");
  // The refused letter never got in, so three Backspaces are enough to clear 202.
  user_.Type(L"\b\b\b2025550123\tOrvane2024");
  user_.Shoot("sign_in_password");
  user_.Click("CountryCodeSearchEdit");
  user_.Shoot("sign_in_country");
  user_.Fill("CountryCodeSearchEdit", L"99");
  user_.Shoot("sign_in_country_unknown");
}

TEST_F(SignInGallery, UnknownCodeAndRefusedCharacter) {
  user_.Fill("PhoneNumberInputEdit", L"20a");
  user_.Fill("CountryCodeSearchEdit", L"99");
  user_.WaitUntilShown("AreaCodeErrorStatic");
  user_.Shoot("sign_in_country_unknown_and_refused");
  // The focus is still in the country code, so this letter brings up that field's own note as
  // well.
  user_.Type(L"a");
  user_.Shoot("sign_in_country_refused_too");
}

TEST_F(SignInGallery, SmsCode) {
  user_.Type(L"2025550123");
  user_.Click("UseSmsLoginBtn");
  user_.Click("GetSMSCodeBtn");
  SolveCaptcha();
  user_.WaitUntilShown(kToast);
  user_.Type(L"1234");
  user_.Shoot("sign_in_sms");
}

TEST_F(SignInGallery, Reset) {
  user_.Type(L"2025550123");
  user_.Click("ForgetPassword");
  SolveCaptcha();
  user_.WaitUntilShown(kToast);
  // Lets the toast run out, so that it is not in the picture of the boxes.
  user_.Advance(5000);
  user_.WaitUntilGone(kToast);
  user_.Type(L"123");
  user_.Shoot("sign_in_code_boxes");
  // The first three digits complete the code and send it, and the rest is the new password for the
  // page that follows.
  user_.Type(L"456harbour77");
  user_.Shoot("sign_in_reset");
}

}  // namespace
