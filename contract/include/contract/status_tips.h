#pragma once

#include "contract/model_id.h"

// The row of tip cards in the status bar. A card names the actions that its buttons send.
namespace contract::status_tips {

inline constexpr ModelId kModelId{20};

// The capacity-card picker's answers, each with the value that the picker gave.
enum class Action {
  kCapacityCardPicked = 7,
  kCapacityCardCancelled = 8,
};

enum class Property {
  kCards = 190009,  // Array of objects with the keys below.
};

// Any other number is a card of text.
enum class CellType {
  kText = 0,
  kIconOnly = 2,
  kBadge = 3,     // A wide icon before the text, both with kHoverTip.
  kWithData = 7,  // Text. The button sends kExtraData, and the close button kDismissedByUser.
};

// Any other number is kMembers.
enum class Icon { kClock = 1, kMembers = 2, kLive = 3 };

inline constexpr int kDismissedByUser = 1;

// Colours are "#RRGGBB", and black when missing.
inline constexpr char kCellType[] = "cell_type";
inline constexpr char kIcon[] = "tips_type";
inline constexpr char kHint[] = "hint";
inline constexpr char kHintColor[] = "hint_text_color";
inline constexpr char kButtonText[] = "btn_text_change_plan";
inline constexpr char kButtonColor[] = "btn_text_change_plan_color";
inline constexpr char kButtonVisible[] = "btn_text_visibility";      // Bool.
inline constexpr char kDismissVisible[] = "dismiss_btn_visibility";  // Bool.
inline constexpr char kButtonAction[] = "btn_action_id";             // The icon sends it too.
inline constexpr char kDismissAction[] = "dismiss_btn_action_id";
inline constexpr char kHoverTip[] = "hover_tips";
inline constexpr char kExtraData[] = "extra_data";

struct Contract {
  using Action = status_tips::Action;
  using Property = status_tips::Property;
};

}  // namespace contract::status_tips
