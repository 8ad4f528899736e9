#pragma once

#include "contract/model_id.h"

// The menu beside the toolbar's camera button. Each opening has a view and a model of its own.
namespace contract::video_connect_menu {

inline constexpr ModelId kModelId{37};

enum class Action {
  kChoose = 0,  // kSelectedId.
};

enum class Property {
  kItems = 240053,    // Array of objects with the keys of `item`. Closes a menu that is open.
  kNewHint = 240054,  // Bool: marks the item kHintedItemId as new.
};

// From the view to the toolbar, each with the MenuType.
enum class MenuEvent { kOpening = 528, kClosed = 529 };

enum class MenuType { kBottomToolbar = 0, kTopToolbar = 1 };

inline constexpr char kMenuType[] = "menu_type";  // In the view's params.
inline constexpr char kSelectedId[] = "selected_tab_id";
inline constexpr int kHintedItemId = 2;

namespace item {

inline constexpr char kType[] = "item_type";  // One of the next four.
inline constexpr char kTitle[] = "title";
inline constexpr char kContent[] = "content";
inline constexpr char kButton[] = "button";
inline constexpr char kSplit[] = "split";

inline constexpr char kId[] = "id";
inline constexpr char kText[] = "text";
inline constexpr char kTextColor[] = "text_color";  // "#RRGGBB", optional.
inline constexpr char kChecked[] = "is_check";      // Bool.
inline constexpr char kToolTip[] = "tool_tips";     // Titles only.
inline constexpr char kTitleType[] = "title_type";  // kCameraTitle adds an icon.
inline constexpr int kCameraTitle = 1;

}  // namespace item

struct Contract {
  using Action = video_connect_menu::Action;
  using Property = video_connect_menu::Property;
};

}  // namespace contract::video_connect_menu
