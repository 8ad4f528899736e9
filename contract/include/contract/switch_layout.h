#pragma once

#include "contract/model_id.h"

// The status bar's layout button. Like the two lists below, it is attached with "window_type".
namespace contract::switch_layout {

inline constexpr ModelId kModelId{170};

enum class Action {
  kLayoutButtonClicked = 820024,
  kViewButtonClicked = 820025,
};

enum class Property {
  kButton = 820009,      // Object by ButtonKey.
  kShowWindow = 820010,  // Bool. The window also closes by itself, when the user turns elsewhere.
};

enum class ButtonKey {
  kText = 820012,
  kToolTip = 820013,  // Of the view button only.
  kMode = 820014,     // Mode.
  kKind = 820015,     // Kind.
  kShown = 820016,    // Bool: false also closes the window.
};

// Any other number is kScreenMode.
enum class Mode {
  kScreenMode = 0,  // The view button, with an icon of its own.
  kLayout = 1,      // The layout button.
  kView = 2,        // The view button, with the layout's icon.
};

// Any other number is kCustom.
enum class Kind { kCustom = 0, kGallery = 1, kTile = 2 };

// Of an entry in either list.
enum class ItemState { kNormal = 0, kSelected = 1, kDisabled = 2 };

// Commands of either list's model, with any value: the window stays open in between, even when it
// loses the activation.
enum class KeepOpen {
  kBegin = 810012,
  kEnd = 810013,
};

struct Contract {
  using Action = switch_layout::Action;
  using Property = switch_layout::Property;
};

}  // namespace contract::switch_layout

// The window's built-in layouts: grids of 9 and 25, then the strip at the right and on top.
namespace contract::default_layouts {

inline constexpr ModelId kModelId{169};

enum class Action {
  kChoose = 810037,  // String: the id.
};

enum class Property {
  kStates = 810009,  // Array of objects by StateKey.
  kTitles = 810010,  // Object by TitleKey.
  kItems = 810011,   // Array of exactly four objects by ItemKey.
};

enum class StateKey { kId = 810015, kState = 810016 };
enum class TitleKey { kSection = 810020, kFirstGroup = 810021, kSecondGroup = 810022 };
enum class ItemKey { kState = 810026, kName = 810027, kId = 810028, kToolTip = 810029 };

struct Contract {
  using Action = default_layouts::Action;
  using Property = default_layouts::Property;
};

}  // namespace contract::default_layouts

// The window's stored layouts, one page at a time.
namespace contract::stored_layouts {

inline constexpr ModelId kModelId{171};

inline constexpr int kItemsPerPage = 4;
inline constexpr int kMaxPageDots = 20;

enum class Action {
  kChoose = 660051,  // String: the id.
  kMore = 660052,
  kPreviousPage = 660053,
  kNextPage = 660054,
};

enum class Property {
  kPreviousShown = 660009,  // Bool.
  kNextShown = 660010,      // Bool.
  kItems = 660011,          // Array of objects by ItemKey: the present page.
  kTexts = 660012,          // Object by TextKey.
  kStates = 660013,         // Array of objects by StateKey.
  kOpenLink = 660014,       // Command: a string, which the system opens.
  kSectionShown = 660015,   // Number: 0 hides the section.
  kPicture = 660016,        // Object by PictureKey.
  kPages = 660017,          // Object by PageKey.
};

// A picture is a file's path, or starts with "platformres:".
enum class ItemKey { kState = 660019, kName = 660020, kId = 660022, kPicture = 660038 };
enum class TextKey { kTitle = 660027, kMore = 660028 };
enum class StateKey { kId = 660032, kState = 660033 };
enum class PictureKey { kId = 660037, kPicture = 660038 };
enum class PageKey { kCount = 660042, kSelected = 660043, kDotsShown = 660044 };

struct Contract {
  using Action = stored_layouts::Action;
  using Property = stored_layouts::Property;
};

}  // namespace contract::stored_layouts
