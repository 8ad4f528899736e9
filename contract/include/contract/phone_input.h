#pragma once

#include "contract/model_id.h"

// The phone number field of the account pages. Keys are those of contract/account_form.h.
namespace contract::phone_input {

inline constexpr ModelId kModelId{215};

enum class Action {
  kChanged = 1,  // kContent: the number; kArea.
  kCleared = 2,
};

// All are strings. A country code may start with a plus sign.
enum class Property {
  kTitle = 300062,
  kPlaceholder = 300063,
  kDefaultArea = 300064,  // Shown unless the page has preset a country code.
  kNumber = 300067,
  kArea = 300068,
};

struct Contract {
  using Action = phone_input::Action;
  using Property = phone_input::Property;
};

}  // namespace contract::phone_input
