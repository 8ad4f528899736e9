#pragma once

#include "contract/model_id.h"

// The field in which a new password is chosen.
namespace contract::password_input {

inline constexpr ModelId kModelId{221};

enum class Action {
  kChanged = 1,  // String: the whole password.
};

enum class Property {
  kClearButtonShown = 300081,  // Bool.
  kTitle = 300085,             // String.
  kDescription = 300086,       // String: the rules for a password.
  kPlaceholder = 300087,       // String.
};

struct Contract {
  using Action = password_input::Action;
  using Property = password_input::Property;
};

}  // namespace contract::password_input
