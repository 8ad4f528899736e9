#pragma once

#include "contract/model_id.h"

// The badge on the avatar of the home page.
namespace contract::avatar_red_dot {

inline constexpr ModelId kModelId{172};

enum class DoAction {
  kClear = 580015,  // The avatar was clicked.
};

enum class Property {
  kShown = 580009,  // Bool.
};

}  // namespace contract::avatar_red_dot
