/*
 * Has a code sent to the phone number in the request and checks what the user types. A right code
 * closes this page and opens the one named by the request, in the same navigation bar.
 */
#include "contract/account_form.h"
#include "contract/pages.h"
#include "contract/sms_code_check.h"
#include "demo/sign_in/code_sender_model.h"
#include "demo/sign_in/verification.h"

namespace demo {
namespace {

using namespace contract::sms_code_check;

class SmsCodeCheckModel : public ModelOf<Contract, CodeSenderModel> {
 public:
  SmsCodeCheckModel() {
    On(Action::kRequestCode, [this](const Variant& request) {
      // Shown before the request is made, so the number is also there while a captcha is asked for
      // or the wait still runs.
      Publish(Property::kPhoneNumber,
              Text("IDS_DEMO_CODE_GOES_TO", {DescribePhoneNumber(request)}));
      RequestCode(request, State::kCaptchaNeeded);
    });
    On(Action::kCheckCode, &SmsCodeCheckModel::CheckCode);
  }

 private:
  void OnAttach() override {
    Publish(Property::kTitle, Text("IDS_DEMO_CODE_CHECK_TITLE"));
    Publish(Property::kResendText, Text("IDS_DEMO_GET_CODE"));
  }

  void ShowCountdown(int seconds_left) override {
    Publish(Property::kResendText, DescribeResend(seconds_left));
    Publish(Property::kResendEnabled, seconds_left == 0);
  }

  void CheckCode(const Variant& request) {
    // A refusal leaves the page open, and a running count-down goes on.
    if (const std::string refusal = RefuseSmsCode(request); !refusal.empty()) return Toast(refusal);
    const std::string bar = request.GetStr(contract::param::kNavigationBar);
    ClosePage(contract::page::kCheckSmsCode, bar);
    // The whole request is handed on, so the next page has the phone number and the code too; the
    // password reset needs them to check the code again. A request without a next page leads to
    // the reset.
    OpenPage(request.GetStr(kNextPage, contract::page::kResetPassword), request, bar);
  }
};

const ModelRegistration<SmsCodeCheckModel> kRegistration(kModelId);

}  // namespace
}  // namespace demo
