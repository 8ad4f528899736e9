#pragma once

#include "contract/model_id.h"

// The bar over a screen that another member shares, through which the user zooms it. Each meeting
// window has one, with a model of its own. The bar keeps nothing: each choice goes back as an
// action, through the model's second entry (DoAction).
namespace contract::screen_zoom {

inline constexpr ModelId kModelId{187};

enum class Action {
  kChoose = 780048,    // {kChosenId: the entry's kEntryId}.
  kOpenMenu = 780049,  // Answer with kMenu.
  kMenuClosed = 780050,
  kPointerLeft = 780051,     // Not while the menu is open.
  kPointerEntered = 780052,  // Not while the menu is open.
};

enum class Property {
  kIcons = 780010,       // {kAudioShown: bool, kRatioHidden: bool}.
  kRatioShown = 780011,  // Bool: the ratio button.
  kBarShown = 780012,    // Bool. Of several within 100 ms, the last counts.
  kCloseMenu = 780013,   // Any: closes the menu, and sends nothing.
  kMenu = 780014,        // Array of entries (keys below): opens the menu at the ratio button.
  kTitle = 780015,       // {kTitleText, kTitleToolTip, kHasToolTip: bool}.
  kTips = 780016,        // {kTipsShown: bool, kTipsText}; false changes nothing.
};

struct Contract {
  using Action = screen_zoom::Action;
  using Property = screen_zoom::Property;
};

enum class EntryType { kChoice = 0, kHeader = 1, kSeparator = 2 };

// The keys of the objects above are numbers.
inline constexpr int kAudioShown = 780020;
inline constexpr int kRatioHidden = 780019;
inline constexpr int kEntryId = 780024;           // Int.
inline constexpr int kEntryType = 780025;         // EntryType; another adds nothing.
inline constexpr int kEntryEnabled = 780026;      // Bool.
inline constexpr int kEntryPresent = 780027;      // Bool: false leaves the entry out.
inline constexpr int kEntryChecked = 780028;      // Bool.
inline constexpr int kEntryText = 780029;         // String.
inline constexpr int kEntryDisabledTip = 780030;  // String: the tool tip of a disabled choice.
inline constexpr int kTitleText = 780034;
inline constexpr int kTitleToolTip = 780035;
inline constexpr int kHasToolTip = 780036;
inline constexpr int kTipsShown = 780040;
inline constexpr int kTipsText = 780041;

inline constexpr char kChosenId[] = "id";

}  // namespace contract::screen_zoom
