#pragma once

#include "contract/model_id.h"

// The host's button in the chat panel that chooses who may chat, and its menu of choices.
namespace contract::chat_authority {

inline constexpr ModelId kModelId{93};

enum class Action {
  kPick = 1,  // The picked option, as it came in kOptions.
  kEcho = 3,  // The value of kEchoed, each time it comes.
};

enum class Property {
  kOptions = 130087,  // Array of options: kWording, kChecked, and keys of the model's own.
  kEchoed = 130088,   // Anything: sent straight back as kEcho.
};

inline constexpr char kWording[] = "wording";
inline constexpr char kChecked[] = "checked";

// Of the chat panel's permission value, which the panel is given as a whole.
inline constexpr char kAllowChatSelectEnable[] = "allow_chat_select_enable";

struct Contract {
  using Action = chat_authority::Action;
  using Property = chat_authority::Property;
};

}  // namespace contract::chat_authority
