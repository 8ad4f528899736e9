#pragma once

#include "contract/model_id.h"

// Choosing a new password: contract::page::kResetPassword. The model ends it with a navigation
// event of the application's router. Other keys are those of contract/account_form.h.
namespace contract::password_reset {

inline constexpr ModelId kModelId{222};

enum class Action {
  kConfirm = 0,  // The params that the page was shown with, and kPassword.
  kChanged = 4,  // kContent: the password.
};

enum class Property {
  kConfirmEnabled = 300150,  // Bool.
  kTexts = 300151,           // Object: kTitle, kConfirmText.
};

struct Contract {
  using Action = password_reset::Action;
  using Property = password_reset::Property;
};

inline constexpr char kTitle[] = "title_of_view";
inline constexpr char kConfirmText[] = "confirm_button_title";

}  // namespace contract::password_reset
