#pragma once

#include "contract/model_id.h"

// The table of emojis to react with.
namespace contract::emoji_panel {

inline constexpr ModelId kModelId{153};

// All are sent with DoAction.
enum class Action {
  kChosen = 1,       // {kIndex}.
  kBuilt = 2,        // Follows kRequestList.
  kRequestList = 3,  // A PanelType.
};

enum class Property {
  kEmojis = 130066,  // Array of {kIndex, kImagePath}.
};

struct Contract {
  using Action = emoji_panel::Action;
  using Property = emoji_panel::Property;
};

enum class PanelType { kToolbar = 2, kMoreMenu = 3, kBulletChat = 5 };

inline constexpr int kIndex = 530012;
inline constexpr int kImagePath = 530013;

}  // namespace contract::emoji_panel
