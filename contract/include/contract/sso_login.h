#pragma once

#include "contract/model_id.h"

// Single sign-on, by the organisation's domain or by an e-mail address. The pages check nothing.
// Both models belong to the sign-in runtime, and have the same actions.
namespace contract::sso_login {

enum class Action {
  kActivated = 0,     // The page's params.
  kInputChanged = 1,  // String: the whole text, as typed.
  kUseOtherPage = 2,
  kSignIn = 4,
  kLearnMore = 5,
};

}  // namespace contract::sso_login

// page::kSsoInputDomain.
namespace contract::sso_domain {

inline constexpr ModelId kModelId{6};

// Strings, unless noted.
enum class Property {
  kSuffix = 300204,  // Stands after the edit.
  kTitle = 300205,
  kLabel = 300206,
  kPlaceholder = 300207,
  kUseMailText = 300208,
  kTips = 300209,
  kSignInText = 300210,
  kSignInEnabled = 300211,  // Bool.
  kInput = 300212,          // Replaces what the user has typed.
  kLearnMoreText = 300213,
};

struct Contract {
  using Action = sso_login::Action;
  using Property = sso_domain::Property;
};

}  // namespace contract::sso_domain

// page::kSsoInputEmail.
namespace contract::sso_mail {

inline constexpr ModelId kModelId{7};

// Strings, unless noted.
enum class Property {
  kLoading = 300219,  // Bool: true disables the button and shows its spinner; false undoes both.
  kTitle = 300220,
  kLabel = 300221,
  kPlaceholder = 300222,
  kUseDomainText = 300223,
  kSignInText = 300227,
  kSignInEnabled = 300228,  // Bool. True also hides the spinner.
  kInput = 300229,          // Replaces what the user has typed.
  kLearnMoreText = 300230,
};

struct Contract {
  using Action = sso_login::Action;
  using Property = sso_mail::Property;
};

}  // namespace contract::sso_mail
