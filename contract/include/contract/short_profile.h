#pragma once

#include "contract/model_id.h"

// The short profile: a small window with the user's picture, a button under it and a few rows,
// each a title, a text and an arrow (contract::page::kShortProfile). It shows only what kProfile
// says; what its clicks open is the model's to decide.
namespace contract::short_profile {

inline constexpr ModelId kModelId{53};

enum class Action {
  kShown = 0,         // The params of the command that made the page.
  kPrimaryRow = 1,    // None: the text or the arrow of a row of CellType::kPrimary.
  kSecondaryRow = 2,  // None: the same of a row of CellType::kSecondary.
  kSwitch = 3,        // None: the button under the picture.
};

enum class Property {
  kProfile = 300286,  // {kHeader: {kAvatarUrl, kAppUid, kButton: {kShow, kTitle}}, kList}.
  kTitle = 300287,    // String: the window's title.
};

struct Contract {
  using Action = short_profile::Action;
  using Property = short_profile::Property;
};

// Of kProfile. An empty kAvatarUrl leaves the picture as it is.
inline constexpr char kHeader[] = "header";
inline constexpr char kAvatarUrl[] = "avatar_url";
inline constexpr char kAppUid[] = "app_uid";
inline constexpr char kButton[] = "button";
inline constexpr char kShow[] = "show";  // Bool: the button under the picture is shown.
inline constexpr char kTitle[] = "title";

// The rows of kList: {kTitle, kText, kTextColor, kCellType, kCanClick}.
inline constexpr char kList[] = "list";
inline constexpr char kText[] = "text";
inline constexpr char kTextColor[] = "text_color";  // "#RRGGBB"; white when missing.
inline constexpr char kCellType[] = "cell_type";
inline constexpr char kCanClick[] = "can_click";  // Bool: the arrow is shown.

// What a row reports when its text or arrow is clicked, by kCellType. Rows of any other type
// report nothing.
enum class CellType { kPrimary = 2, kSecondary = 3 };

}  // namespace contract::short_profile
