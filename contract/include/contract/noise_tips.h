#pragma once

#include "contract/model_id.h"

// The badge on the microphone button that warns of background noise.
namespace contract::noise_tips {

inline constexpr ModelId kModelId{39};

enum class Action {
  kTipsClicked = 0,
};

enum class Property {
  kNoise = 170046,  // Object: the three keys below.
};

struct Contract {
  using Action = noise_tips::Action;
  using Property = noise_tips::Property;
};

inline constexpr char kBadgeHidden[] = "badge_hidden";
inline constexpr char kTipsHidden[] = "tips_hidden";
inline constexpr char kTipsText[] = "tips_text";

}  // namespace contract::noise_tips
