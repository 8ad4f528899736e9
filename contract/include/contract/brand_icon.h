#pragma once

#include "contract/model_id.h"

// The product's mark on the video layouts.
namespace contract::brand_icon {

inline constexpr ModelId kModelId{191};

enum class Property {
  kShown = 240023,  // Bool.
};

struct Contract {
  using Property = brand_icon::Property;
};

}  // namespace contract::brand_icon
