#pragma once

#include "contract/model_id.h"

// The network check tab of the settings window: a button that starts a check, and its verdict with
// one row for each item tested. The check runs in the model.
namespace contract::setting_network_detect {

inline constexpr ModelId kModelId{72};

enum class Action {
  kStart = 0,  // None: start a check.
};

enum class Property {
  kCheckingTexts = 80231,  // {kTitle, kDesc}: the check is running.
  kReadyTexts = 80232,     // {kTitle, kDesc, kButtonText}: before the first check.
  kResult = 80233,         // {kResult, kResultTitle, kResultDesc, kRedetectText, kItems}.
};

struct Contract {
  using Action = setting_network_detect::Action;
  using Property = setting_network_detect::Property;
};

inline constexpr char kTitle[] = "title";
inline constexpr char kDesc[] = "desc";
inline constexpr char kButtonText[] = "button_text";

// The result.
inline constexpr char kResult[] = "result";  // Integer: 0 when the network passed.
inline constexpr char kResultTitle[] = "result_title";
inline constexpr char kResultDesc[] = "result_desc";
inline constexpr char kRedetectText[] = "redetect_text";
// Array of {kItemText, kResultText, kResultTextColor ("#RRGGBB")}, in the order shown.
inline constexpr char kItems[] = "items";
inline constexpr char kItemText[] = "item_text";
inline constexpr char kResultText[] = "result_text";
inline constexpr char kResultTextColor[] = "result_text_color";

// Of the settings window's show params (setting::PageEvent::kShowParams): true starts a check,
// as the start button does.
inline constexpr char kStartDetect[] = "start_detect";

}  // namespace contract::setting_network_detect
