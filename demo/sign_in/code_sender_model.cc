/*
 * Guards the sending of an SMS code and runs the wait before the next one. A request passes the
 * wait, the phone number, the network and the captcha in that order, and only then does the clock
 * start. Tick counts seconds_left_ down and hands each value to the derived model's ShowCountdown.
 */
#include "demo/sign_in/code_sender_model.h"

#include "contract/account_form.h"
#include "demo/account/account.h"
#include "demo/meeting/network.h"
#include "demo/sign_in/verification.h"
#include "demo/web/web_site.h"

namespace demo {
namespace {

using namespace contract::account_form;

constexpr int kResendSeconds = 60;
constexpr int kSecondMs = 1000;

}  // namespace

void CodeSenderModel::RequestCode(const Variant& request, framework::Id captcha_state) {
  // SendCode tests this as well, but here it comes first, so a request during the wait ends
  // without a toast about the number.
  if (seconds_left_ > 0) return;
  if (NormalizePhoneNumber(request.GetStr(kPhone)).empty()) {
    return Toast(Text("IDS_DEMO_INVALID_PHONE"));
  }
  SendCode(request, [this, captcha_state] {
    EnterState(captcha_state, Variant::Object({{kUrl, WebSite::kCaptchaUrl}}));
  });
}

void CodeSenderModel::SendCode(const Variant& request, std::function<void()> ask_captcha) {
  if (seconds_left_ > 0) return;
  if (!*World::Get<Network>().up) return Toast(Text("IDS_NETWORK_BREAKUP"));
  if (!World::Get<WebSite>().RedeemCaptcha(request.GetStr(kTicket), request.GetStr(kRandString))) {
    // The dialog is modal, and a page that asks as it opens is to be on show first.
    return After(0, std::move(ask_captcha));
  }
  // Set only after the captcha is redeemed, so a refused request costs the user no wait. The
  // display starts at 60 at once and shows 59 on the first tick.
  seconds_left_ = kResendSeconds;
  clock_.StartRepeating(kSecondMs, Guard(&CodeSenderModel::Tick));
  ShowCountdown(seconds_left_);
  Toast(Text("IDS_DEMO_CODE_SENT", {Account::kSmsCode}));
}

std::string CodeSenderModel::DescribeResend(int seconds_left) {
  if (seconds_left == 0) return Text("IDS_DEMO_RESEND");
  return Text("IDS_DEMO_RESEND_IN", {std::to_string(seconds_left)});
}

void CodeSenderModel::Tick() {
  // The tick that reaches 0 stops the clock and still reports the 0, on which the derived models
  // enable their button again.
  if (--seconds_left_ == 0) clock_.Stop();
  ShowCountdown(seconds_left_);
}

}  // namespace demo
