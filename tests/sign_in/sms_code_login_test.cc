/*
 * Checks the page that signs in with a phone number and a code sent by message. The code field has
 * a model of its own, which hears the requests for a code, while the page's model hears the
 * changes and the sign-in. Both must carry the number and area as they stand at that moment, and a
 * request is repeated only with the proof of a solved captcha.
 */
#include "contract/sms_code_login.h"

#include "contract/sms_code_input.h"
#include "support/navigation/page_test.h"

namespace {

using namespace contract::account_form;
using namespace contract::sms_code_login;
namespace input = contract::sms_code_input;
using test::Sent;
using testing::ElementsAre;
using testing::IsEmpty;

class SmsCodeLoginTest : public PageTest {
 protected:
  void SetUp() override {
    // The button texts are published before the page exists, so it has to read them as it is
    // built.
    field_->Publish(input::Property::kRequestText, "Send");
    field_->Publish(input::Property::kVoiceText, "Call");
    host_->Call(contract::page::kSmsCodeLogin, contract::command::kBringToTop,
                Variant::Object({{kPhone, "5551234"}}));
  }

  // The phone number is the one given in SetUp, so only the area differs between requests.
  static Variant Request(std::string_view area) {
    return Variant::Object(
        {{kPhone, "5551234"}, {kArea, area}, {input::kBusinessId, input::Business::kSignIn}});
  }

  const std::shared_ptr<test::RecordingViewModel> model_ = login_.Model(kModelId);
  const std::shared_ptr<test::RecordingViewModel> field_ = app_.Model(input::kModelId);
};

TEST_F(SmsCodeLoginTest, RequestsAndTheSignInCarryTheLatestNumber) {
  EXPECT_THAT(model_->actions.Take(),
              ElementsAre(Sent(Action::kFieldChanged, Change(Field::kPhone, "5551234"))));
  user_.Click("GetSMSCodeBtn");
  // The area changes between the two requests, so the first must carry 1 and the second 44.
  app_.Model(contract::phone_input::kModelId)
      ->Publish(contract::phone_input::Property::kArea, "44");
  field_->Publish(input::Property::kVoiceShown, true);
  user_.Click("GetSMSVoiceCodeStatic");
  // The code field takes this digit without a click of its own.
  user_.Type(L"9");
  EXPECT_THAT(field_->actions.Take(),
              ElementsAre(Sent(input::Action::kRequestSms, Request("1")),
                          Sent(input::Action::kRequestVoice, Request("44")),
                          Sent(input::Action::kChanged, Change(Field::kSmsCode, "9"))));

  model_->Publish(Property::kSignInEnabled, true);
  user_.Type(L"\n");
  EXPECT_EQ(model_->actions.Last(Action::kSignIn),
            Variant::Object({{kPhone, "5551234"}, {kArea, "44"}, {kSmsCode, "9"}}));
  user_.Click("ClearSmsCodeBtn");
  EXPECT_EQ(model_->actions.Last(Action::kFieldChanged), Change(Field::kSmsCode, ""));
}

TEST_F(SmsCodeLoginTest, OnlyASolvedCaptchaRepeatsTheRequest) {
  // A plain false, an empty value and two codes other than solved must all leave the request
  // unsent.
  for (const Variant& answer : {Variant(false), Variant(), CaptchaAnswer(-1), CaptchaAnswer(2)}) {
    AnswerCaptcha(answer);
    field_->EnterState(input::State::kCaptchaNeeded);
    EXPECT_THAT(field_->actions.Take(), IsEmpty()) << answer;
  }
  AnswerCaptcha(CaptchaAnswer(contract::captcha::kSolved));
  field_->EnterState(input::State::kCaptchaNeeded);
  // The repeated request is the ordinary one with the ticket and the random string added.
  EXPECT_EQ(field_->actions.Last(input::Action::kRequestSms),
            Request("1").Set(kTicket, "t").Set(kRandString, "r"));
}

}  // namespace
