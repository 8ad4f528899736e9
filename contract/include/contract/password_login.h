#pragma once

#include "contract/model_id.h"

// Sign-in by password: contract::page::kPasswordLogin, a page of the sign-in runtime. Keys are
// those of contract/account_form.h; "show" may preset kPhone and kArea.
namespace contract::password_login {

inline constexpr ModelId kModelId{11};

enum class Action {
  kRegister = 1,
  kSignIn = 2,        // kPhone, kArea, kPassword, kRemember.
  kUseSmsCode = 3,    // kPhone, kArea.
  kFieldChanged = 4,  // kContent, kField. The phone number is also reported on activation.
  kPasswordCleared = 5,
  kForgotPassword = 6,
};

// Strings, unless noted.
enum class Property {
  kTitle = 300009,
  kUseSmsCodeText = 300010,
  kSignInText = 300011,
  kRegisterText = 300012,
  kPassword = 300013,  // Replaces what the edit holds.
  kPasswordTitle = 300014,
  kPasswordPlaceholder = 300015,
  kForgotPasswordText = 300016,
  kSignInEnabled = 300017,  // Bool.
  kRememberText = 300019,
  kRememberChecked = 300020,      // Bool.
  kOpenUrl = 300021,              // Object: kUrl, for the browser.
  kRegisterShown = 300024,        // Bool.
  kForgotPasswordShown = 300025,  // Bool.
};

struct Contract {
  using Action = password_login::Action;
  using Property = password_login::Property;
};

inline constexpr char kRemember[] = "need_save_password";  // Bool.

}  // namespace contract::password_login
