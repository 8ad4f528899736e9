#pragma once

#include "contract/model_id.h"

// The badge on the avatar of the home page.
namespace contract::avatar_red_dot {

inline constexpr ModelId kModelId{172};

// Sent with SendDoAction.
enum class Action {
  kClear = 580015,  // The avatar was clicked.
};

enum class Property {
  kShown = 580009,  // Bool.
};

struct Contract {
  using Action = avatar_red_dot::Action;
  using Property = avatar_red_dot::Property;
};

}  // namespace contract::avatar_red_dot
