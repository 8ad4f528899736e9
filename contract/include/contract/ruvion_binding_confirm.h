#pragma once

#include "contract/model_id.h"

// page::kConfirmRuvionBinding, which asks before a new Ruvion account is bound. The page reads none
// of its params.
namespace contract::ruvion_binding_confirm {

inline constexpr ModelId kModelId{220};

// Both carry the page's params.
enum class Action {
  kConfirm = 1,
  kActivated = 3,
};

// Strings.
enum class Property {
  kTitle = 300051,
  kConfirmText = 300052,
  kPhoneNumberTips = 300055,
  kTips = 300056,
};

struct Contract {
  using Action = ruvion_binding_confirm::Action;
  using Property = ruvion_binding_confirm::Property;
};

}  // namespace contract::ruvion_binding_confirm
