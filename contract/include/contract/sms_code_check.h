#pragma once

#include "contract/model_id.h"

// The six boxes for an SMS code: contract::page::kCheckSmsCode. Each action carries the params that
// the page was shown with, and keys of contract/account_form.h that the page has added to them.
namespace contract::sms_code_check {

inline constexpr ModelId kModelId{216};

enum class Action {
  kCheckCode = 2,  // kSmsCode: the last box was filled, and none is empty.
  // On activation; for a resend, with kTicket and kRandString empty; and with both after a captcha.
  kRequestCode = 3,
};

enum class Property {
  kTitle = 300040,          // String.
  kPhoneNumber = 300041,    // String: where the code went.
  kResendEnabled = 300042,  // Bool.
  kResendText = 300043,     // String. A count-down is the model's.
};

enum class State {
  kCaptchaNeeded = 1,  // kUrl.
};

struct Contract {
  using Action = sms_code_check::Action;
  using Property = sms_code_check::Property;
  using State = sms_code_check::State;
};

}  // namespace contract::sms_code_check
