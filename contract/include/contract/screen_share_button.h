#pragma once

#include "contract/model_id.h"

// The toolbar's share button has a view without elements, which only shows the alerts and toasts of
// this model.
namespace contract::screen_share_button {

inline constexpr ModelId kModelId{163};

}  // namespace contract::screen_share_button
