#pragma once

#include "contract/model_id.h"

// The page of the numbers by which a meeting can be joined from a phone (page::kPstnNumbers).
namespace contract::pstn_numbers {

inline constexpr ModelId kModelId{158};

enum class Action {
  kCopied = 345,  // No argument: a number is on the clipboard.
};

enum class Property {
  kNumbers = 323,  // Array of {kDisplayNumber, kSwitchboard}. Replaces the rows.
  kTexts = 324,    // Object of strings under the TextKey numbers.
};

enum class TextKey {
  kTitle = 336,
  kDescription = 337,
  kCopy = 338,  // The label of each row's copy button.
};

struct Contract {
  using Action = pstn_numbers::Action;
  using Property = pstn_numbers::Property;
};

inline constexpr char kDisplayNumber[] = "phone_number_display";
inline constexpr char kSwitchboard[] = "switchboard";  // What the copy button copies.

}  // namespace contract::pstn_numbers
