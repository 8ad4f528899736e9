#pragma once

#include "demo/core/model.h"

namespace demo {

// The base of the models that send an SMS code: first a captcha, then a count-down until the next
// code may be asked for. Nothing is really sent, so a toast tells the code.
class CodeSenderModel : public Model {
 protected:
  // `request` has the keys of contract/account_form.h.
  void RequestCode(const Variant& request, framework::Id captcha_state);
  // The same for any address, which the caller has checked: the proof of a captcha is in
  // `request`, or else `ask_captcha` runs.
  void SendCode(const Variant& request, std::function<void()> ask_captcha);
  static std::string DescribeResend(int seconds_left);
  // Also called with 0, when the wait is over.
  virtual void ShowCountdown(int seconds_left) = 0;

 private:
  void Tick();

  int seconds_left_ = 0;
  basalt::Timer clock_;
};

}  // namespace demo
