#pragma once

#include "contract/model_id.h"

// Simultaneous interpretation: the listener's button and menu, and the interpreter's switch.
namespace contract::interpretation {

inline constexpr ModelId kMenuModelId{118};
inline constexpr ModelId kIconModelId{119};
inline constexpr ModelId kSwitchModelId{120};
inline constexpr ModelId kLanguageListModelId{122};

// The listener's menu of channels.
enum class MenuAction {
  kChoose = 0,  // {kId}.
};
enum class MenuProperty {
  kRows = 170175,  // Array of {toolbar_menu::kRowType, toolbar_menu::kText, kId, kChecked}.
};
struct MenuContract {
  using Action = MenuAction;
  using Property = MenuProperty;
};

// The toolbar's button.
enum class IconProperty {
  kIcon = 170176,  // {kTitle, kEnabled: bool, kColorful: bool}.
};
struct IconContract {
  using Property = IconProperty;
};

// The interpreter's switch.
enum class SwitchAction {
  kSpeakSwitchClick = 2,  // {kSelectedIndex}.
};
enum class SwitchProperty {
  kSpeakSwitch = 170177,  // {kVisible: bool, kSelectedIndex, kLanguages: the two languages}.
};
struct SwitchContract {
  using Action = SwitchAction;
  using Property = SwitchProperty;
};

// The languages that a pair of an interpreter can name. A language is {kIdentifier, kLanguage,
// kName}.
enum class LanguageListProperty {
  kLanguageList = 170178,  // Array of languages, in the order shown.
};
struct LanguageListContract {
  using Property = LanguageListProperty;
};

// The type of row that stands in for toolbar_menu::kContent here.
inline constexpr char kCheck[] = "check";

inline constexpr char kId[] = "id";
inline constexpr char kChecked[] = "checked";
inline constexpr char kSelectedIndex[] = "selected_index";  // 0 is left, all else right.
inline constexpr char kTitle[] = "title";
inline constexpr char kEnabled[] = "enable";
inline constexpr char kColorful[] = "colorful";
inline constexpr char kVisible[] = "visible";
inline constexpr char kLanguages[] = "list";

inline constexpr char kIdentifier[] = "identifier";  // 64-bit integer.
inline constexpr char kLanguage[] = "language";      // A code such as "en".
inline constexpr char kName[] = "name";              // As shown.
inline constexpr char kIndex[] = "index";

}  // namespace contract::interpretation
