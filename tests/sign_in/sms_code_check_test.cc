/*
 * Checks the page that takes a six-digit code in six separate boxes. Keys move the focus between
 * the boxes, and the digit that fills the last gap sends the whole code together with the page's
 * params. The later tests cover how Tab treats the boxes and what a captcha's answer adds to a
 * request for a new code.
 */
#include "contract/sms_code_check.h"

#include "support/navigation/page_test.h"

namespace {

using namespace contract::account_form;
using namespace contract::sms_code_check;

class SmsCodeCheckTest : public PageTest {
 protected:
  // Any: the page adds its params to what it sends.
  static constexpr char kPageParam[] = "purpose";

  void SetUp() override {
    model_->Publish(Property::kResendText, "Again");
    Show(contract::page::kCheckSmsCode, Variant::Object({{kPageParam, 7}}));
    // The focus may reach the first box some time after the show, and keys typed before that would
    // miss it.
    user_.WaitUntil([&] { return HasFocus("SmsCodeInputEdit1"); });
  }

  // "12_[_]__": what the boxes hold, and which has the focus.
  std::wstring Boxes() {
    std::wstring picture;
    for (int i = 1; i <= 6; ++i) {
      const auto box = user_.Find<IHVEdit>("SmsCodeInputEdit" + std::to_string(i));
      const std::wstring digit = box->GetText().empty() ? L"_" : box->GetText();
      picture += box->HasFocus() ? L"[" + digit + L"]" : digit;
    }
    return picture;
  }

  const std::shared_ptr<test::RecordingViewModel> model_ = app_.Model(kModelId);
};

TEST_F(SmsCodeCheckTest, TheSixthDigitSendsTheCodeOnceWithTheParams) {
  // The x is refused, so this makes five digits and nothing is sent yet.
  user_.Type(L"12x345");
  EXPECT_EQ(model_->actions.Count(Action::kCheckCode), 0);
  // The 6 completes the code and sends it. The 7 finds no free box, and must neither replace the 6
  // nor send again.
  user_.Type(L"67");
  EXPECT_EQ(Boxes(), L"12345[6]");
  EXPECT_EQ(model_->actions.Count(Action::kCheckCode), 1);
  EXPECT_EQ(model_->actions.Last(Action::kCheckCode)[kSmsCode], "123456");
  EXPECT_EQ(model_->actions.Last(Action::kCheckCode)[kPageParam], 7);
}

TEST_F(SmsCodeCheckTest, KeysEmptyTheBoxThatTheyMoveTo) {
  user_.Type(L"123456");
  // The first Backspace empties the sixth box in place, and the next one moves to the fifth and
  // empties that. Right stops at the last box.
  const std::pair<UINT, const wchar_t*> steps[] = {
      {VK_BACK, L"12345[_]"},  {VK_BACK, L"1234[_]_"},  {VK_LEFT, L"123[_]__"},
      {VK_RIGHT, L"123_[_]_"}, {VK_RIGHT, L"123__[_]"}, {VK_RIGHT, L"123__[_]"}};
  for (const auto& [key, boxes] : steps) {
    user_.Press(key);
    EXPECT_EQ(Boxes(), boxes);
  }
  model_->actions.Take();
  user_.Type(L"9");
  // The boxes now read 123__9: the last one is full, but two gaps remain.
  EXPECT_EQ(model_->actions.Count(Action::kCheckCode), 0);

  user_.Click("SmsCodeInputEdit1");
  user_.Press(VK_LEFT);
  // Left has no box to go to from the first, so the focus stays there.
  EXPECT_EQ(Boxes(), L"[_]23__9");
}

// The six boxes are one stop of Tab, which comes back to where the code goes on.
TEST_F(SmsCodeCheckTest, TabPassesTheBoxesAsOneField) {
  model_->Publish(Property::kResendEnabled, true);
  user_.Type(L"12");
  user_.Press(VK_TAB);
  EXPECT_TRUE(user_.Find("RetrySendBtn")->HasFocus());
  EXPECT_EQ(Boxes(), L"12____");
  user_.Press({VK_SHIFT, VK_TAB});
  EXPECT_EQ(Boxes(), L"12[_]___");
  user_.Type(L"3456");
  EXPECT_EQ(model_->actions.Last(Action::kCheckCode)[kSmsCode], "123456");
}

TEST_F(SmsCodeCheckTest, AResendDropsTheProofOfTheLastCaptcha) {
  // The page asks for a code by itself when it is shown, which is the one request counted below.
  EXPECT_FALSE(model_->actions.Last(Action::kRequestCode).Has(kTicket));
  AnswerCaptcha(CaptchaAnswer(contract::captcha::kCancelled));
  model_->EnterState(State::kCaptchaNeeded);
  EXPECT_EQ(model_->actions.Count(Action::kRequestCode), 1);

  AnswerCaptcha(CaptchaAnswer(2));
  model_->EnterState(State::kCaptchaNeeded);
  EXPECT_EQ(model_->actions.Last(Action::kRequestCode)[kTicket], "t");
  user_.Click("RetrySendBtn");
  // The keys are still sent, but empty, in place of the "t" that the captcha gave.
  EXPECT_EQ(model_->actions.Last(Action::kRequestCode)[kTicket], "");
  EXPECT_EQ(model_->actions.Last(Action::kRequestCode)[kRandString], "");
}

}  // namespace
