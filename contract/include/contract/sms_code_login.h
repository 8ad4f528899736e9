#pragma once

#include "contract/model_id.h"

// Sign-in by SMS code: contract::page::kSmsCodeLogin, a page of the sign-in runtime. Keys are those
// of contract/account_form.h; "show" may preset kPhone and kArea. Codes are asked for through
// contract/sms_code_input.h.
namespace contract::sms_code_login {

inline constexpr ModelId kModelId{13};

enum class Action {
  kSignIn = 1,  // kPhone, kArea, kSmsCode.
  kRegister = 2,
  kUsePassword = 3,   // kPhone, kArea.
  kFieldChanged = 4,  // kContent, kField. The phone number is also reported on activation.
};

enum class Property {
  kTitle = 300178,            // String.
  kUsePasswordText = 300179,  // String.
  kSignInText = 300180,       // String.
  kRegisterText = 300181,     // String.
  kSignInEnabled = 300182,    // Bool.
  kOpenUrl = 300184,          // Object: kUrl, for the browser.
  kRegisterShown = 300185,    // Bool.
};

struct Contract {
  using Action = sms_code_login::Action;
  using Property = sms_code_login::Property;
};

}  // namespace contract::sms_code_login
