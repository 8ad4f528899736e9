#pragma once

#include "contract/model_id.h"

// Simultaneous interpretation: the listener's button and menu, and the interpreter's switch.
namespace contract::interpretation {

inline constexpr ModelId kMenuModelId{118};
inline constexpr ModelId kIconModelId{119};
inline constexpr ModelId kSwitchModelId{120};

enum class Action {
  kChoose = 0,            // Of the menu: {kId}.
  kSpeakSwitchClick = 2,  // {kSelectedIndex}.
};

enum class Property {
  kRows = 170175,         // Array of {toolbar_menu::kRowType, "text", kId, kChecked}.
  kIcon = 170176,         // {"title", "enable": bool, "colorful": bool}.
  kSpeakSwitch = 170177,  // {"visible": bool, kSelectedIndex, "list": the two languages}.
};

// The type of row that stands in for toolbar_menu::kContent here.
inline constexpr char kCheck[] = "check";

inline constexpr char kId[] = "id";
inline constexpr char kChecked[] = "checked";
inline constexpr char kSelectedIndex[] = "selected_index";  // 0 is left, all else right.

}  // namespace contract::interpretation
