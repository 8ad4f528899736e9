/*
 * Tests the e-mail page: when its buttons are enabled, where the keyboard goes and when a code is
 * asked for. The fixture's model answers each input with a verdict on the address, so the view
 * gets the reply it waits for without any backend. The captcha page is a recording whose answer a
 * test sets before the model enters the captcha state. Most checks read the buttons or the model's
 * last action straight after a keystroke.
 */
#include <gmock/gmock.h>

#include "contract/captcha.h"
#include "contract/pages.h"
#include "contract/profile_email.h"
#include "pages/controller_manager.h"
#include "support/gui/driver.h"
#include "support/pages/recording_pages.h"
#include "support/runtime/recording_runtime.h"
#include "ui/controller/route_tables.h"

namespace {

using namespace contract::profile_email;
using framework::Variant;
using test::Sent;
using testing::ElementsAre;
namespace captcha = contract::captcha;
namespace command = contract::command;
namespace page = contract::page;

class EmailPage : public testing::Test {
 protected:
  EmailPage() {
    RegisterMainRoutes();
    // Set before any page is shown, since the handler must be on the model from its creation to
    // see the first input.
    runtime_.WhenCreated(kModelId, [](test::RecordingViewModel& model) {
      // Any address with an at sign will do.
      model.WhenAction(Action::kInput, [&model](Variant& input) {
        // Typing "a" publishes false and "a@b" publishes true, which is what switches OkBtn in the
        // tests.
        model.Publish(Property::kEmailValid, input.GetStr(kEmail).find('@') != std::string::npos);
      });
    });
  }
  ~EmailPage() override { CallPage(page::kProfileEmail, command::kClose); }

  void Open() {
    CallPage(page::kProfileEmail, command::kShow, Variant::Object({{kEmail, "from home"}}));
    user_.WaitUntilShown("ProfileEmailView");
  }

  test::RecordingRuntime::ModelPtr model() { return runtime_.Model(kModelId); }
  bool IsEnabled(const char* button) { return user_.Find(button)->IsEnabled(); }

  test::RecordingAppRuntime runtime_;
  test::RecordingPages pages_{page::kCaptcha};
  test::Driver user_;
};

TEST_F(EmailPage, TheButtonsFollowTheAddressTheVerdictAndTheCountdown) {
  Open();
  EXPECT_THAT(model()->actions.Take(),
              ElementsAre(Sent(Action::kShown, Variant::Object({{kEmail, "from home"}}))));
  EXPECT_FALSE(IsEnabled("GetVerificationCode") || IsEnabled("OkBtn"));

  user_.Fill("email", L"a");
  // Asking for a code needs only some text in the field; the verdict on the address does not hold
  // this button back.
  EXPECT_TRUE(IsEnabled("GetVerificationCode") && user_.IsShown("ClearBtn"));
  user_.Fill("VerificationCodeEdit", L"1");
  EXPECT_FALSE(IsEnabled("OkBtn"));  // Not an address yet.
  // Click and Type add to what is there, so the address goes from "a" to "a@b" and the code from
  // "1" to "12".
  user_.Click("email");
  user_.Type(L"@b");
  user_.Click("VerificationCodeEdit");
  user_.Type(L"2");
  EXPECT_TRUE(IsEnabled("OkBtn"));
  EXPECT_EQ(model()->actions.Last(Action::kInput), Variant::Object({{kEmail, "a@b"}}));

  user_.Click("GetVerificationCode");
  // No captcha has been passed yet, so the first request goes out with an empty proof.
  EXPECT_EQ(model()->actions.Last(Action::kRequestCode),
            Variant::Object({{kEmail, "a@b"}, {kTicket, ""}, {kRandString, ""}}));
  // The countdown text becomes the button's caption. While it runs, even an edit of the address
  // leaves the button disabled; state 0 ends the countdown and enables it again.
  model()->Publish(Property::kCountdownText, "Resend in 59 s");
  EXPECT_EQ(user_.TextOf("GetVerificationCode"), L"Resend in 59 s");
  user_.Click("email");
  user_.Type(L"c");
  EXPECT_FALSE(IsEnabled("GetVerificationCode"));
  model()->Publish(Property::kCountdownState, 0);
  EXPECT_TRUE(IsEnabled("GetVerificationCode"));

  user_.Click("OkBtn");
  EXPECT_EQ(model()->actions.Last(Action::kSave),
            Variant::Object({{kEmail, "a@bc"}, {kCode, "12"}}));
  // Clearing the address takes both buttons with it, and the clear button hides itself as there is
  // nothing left to clear.
  user_.Click("ClearBtn");
  EXPECT_FALSE(IsEnabled("GetVerificationCode") || IsEnabled("OkBtn") || user_.IsShown("ClearBtn"));
  model()->EnterState(State::kClosed);
  user_.WaitUntilGone("ProfileEmailView");
}

// With its texts the page is ready for the address, and the keyboard is in its field.
TEST_F(EmailPage, TheAddressCanBeTypedAtOnce) {
  Open();
  model()->Publish(Property::kTexts, Variant::Object({{kHeaderTitle, "E-mail"},
                                                      {kEmailHint, "Your e-mail address"}}));
  // Nothing is clicked first, so the text arrives only if the address field already has the
  // keyboard.
  user_.Type(L"a@b");
  EXPECT_EQ(model()->actions.Last(Action::kInput), Variant::Object({{kEmail, "a@b"}}));
  EXPECT_TRUE(IsEnabled("GetVerificationCode"));
}

// The button that asks for the code is disabled until the countdown ends; the keyboard goes on to
// where the code is typed, through the captcha too.
TEST_F(EmailPage, TheKeyboardGoesToTheCodeOnceItIsAskedFor) {
  Open();
  model()->Publish(Property::kTexts, Variant::Object({{kHeaderTitle, "E-mail"}}));
  user_.Type(L"a@b");
  user_.Press(VK_TAB);
  user_.Press(VK_TAB);
  // An assertion that ends the test, because the space below would mean nothing on another
  // control.
  ASSERT_TRUE(user_.Find("GetVerificationCode")->HasFocus());
  user_.Press(VK_SPACE);
  // The answer must be ready before the state is entered. It is solved but has no ticket, which is
  // enough for this test.
  pages_.AnswerQuery(page::kCaptcha, command::kDoModal,
                     Variant::Object({{captcha::kResult, captcha::kSolved}}));
  model()->EnterState(State::kCaptcha, Variant::Object({{kCaptchaUrl, "https://captcha/"}}));
  model()->Publish(Property::kCountdownText, "Resend in 59 s");
  EXPECT_FALSE(IsEnabled("GetVerificationCode"));
  // Typed without a click: the digits land in the code field only if the focus moved there when
  // the button was disabled.
  user_.Type(L"123456");
  EXPECT_EQ(user_.TextOf("VerificationCodeEdit"), L"123456");
}

TEST_F(EmailPage, OnlyAPassedCaptchaAsksForTheCodeAgain) {
  Open();
  user_.Fill("email", L"a@b.example");
  // The solved answer must stay last, since the check after the loop reads the action that the
  // final round left behind.
  const std::pair<Variant, bool> kResults[] = {
      {Variant(), false},
      {Variant::Object({{captcha::kResult, captcha::kCancelled}}), false},
      {Variant::Object({{captcha::kResult, captcha::kSolved},
                        {captcha::kTicket, "t"},
                        {captcha::kRandomString, "r"}}),
       true},
  };
  for (const auto& [result, asks] : kResults) {
    pages_.AnswerQuery(page::kCaptcha, command::kDoModal, result);
    // Emptied in each round, so the count covers this one answer.
    model()->actions.Take();
    model()->EnterState(State::kCaptcha, Variant::Object({{kCaptchaUrl, "https://captcha/"}}));
    // Whatever the captcha says, the button stays enabled, as no countdown has been published.
    EXPECT_TRUE(IsEnabled("GetVerificationCode"));
    EXPECT_EQ(model()->actions.Count(Action::kRequestCode), asks ? 1 : 0) << result;
  }
  EXPECT_EQ(model()->actions.Last(Action::kRequestCode),
            Variant::Object({{kEmail, "a@b.example"}, {kTicket, "t"}, {kRandString, "r"}}));
}

}  // namespace
