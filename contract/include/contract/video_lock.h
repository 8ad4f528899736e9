#pragma once

#include "contract/model_id.h"

// The button over the presenter layout's big tile, which keeps its member there.
namespace contract::lock_button {

inline constexpr ModelId kModelId{190};

enum class Action { kToggle = 9 };

enum class Property {
  kInfo = 240022,            // kVisible, kTitle, kTitleColor, kLocked.
  kBelowBar = 240028,        // Bool: a further bar takes the top of the main window.
  kCompactMargins = 240029,  // Bool: the window's bars lie beside the layout, not over it.
};

inline constexpr char kVisible[] = "visible";  // Bool.
inline constexpr char kTitle[] = "title";
inline constexpr char kTitleColor[] = "title_color";  // "#RRGGBB"; else white.
inline constexpr char kLocked[] = "locked";           // Bool.

struct Contract {
  using Action = lock_button::Action;
  using Property = lock_button::Property;
};

}  // namespace contract::lock_button

// The button on a hovered tile, whose menu locks the tile's member to one of the meeting windows.
// The model is attached with "window_type", "user_id" and "stream_id".
namespace contract::lock_menu {

inline constexpr ModelId kModelId{213};

// The model answers the first two with kOpenMenu.
enum class Action {
  kButtonClicked = 700022,
  kTileRightClicked = 700023,
  kChoose = 700024,     // ChoiceKey, with the values of the chosen item.
  kSetStream = 700025,  // StreamKey.
};

enum class Property {
  kOpenMenu = 700009,  // Command: an array of objects with ItemKey. An empty one closes the menu.
};

enum class ItemKey {
  kIndex = 700011,
  kLock = 700012,     // Bool.
  kEnabled = 700013,  // Bool.
  kText = 700014,
  kFrom = 700015,  // kFromButton opens the menu beside the button, all else at the pointer.
};

enum class ChoiceKey { kIndex = 700027, kLock = 700028, kFrom = 700031 };
enum class StreamKey { kUserId = 700035, kStreamId = 700036 };

inline constexpr char kFromButton[] = "more_button";

struct Contract {
  using Action = lock_menu::Action;
  using Property = lock_menu::Property;
};

}  // namespace contract::lock_menu
