#pragma once

#include "contract/model_id.h"

// page::kKickOut, the window in which the host removes members: one model for the window, and one
// of its own for each row.
namespace contract::kick_out {

inline constexpr ModelId kModelId{127};

enum class Action {
  kPointAt = 0,  // The entry of kUserList that the pointer is on, or that was selected.
  kRemove = 1,   // The remove button of the row that the pointer is on.
  kSearch = 2,   // kSearchText.
};

enum class Property {
  kUserList = 170010,  // kInSearching and kUserList.
  kTitle = 170011,     // kTitleName.
};

inline constexpr char kTitleName[] = "title_name";
inline constexpr char kInSearching[] = "in_searching";  // Bool: an empty list shows "not found".
// Array of members: kUserId, kNickname and the avatar data (contract/avatar.h).
inline constexpr char kUserList[] = "user_list";
inline constexpr char kSearchText[] = "search_text";
inline constexpr char kUserId[] = "user_id";
inline constexpr char kNickname[] = "nickname";

// A command of the page, beside contract::command::kShow and kClose, which it also takes.
inline constexpr char kCloseWindow[] = "close_window";

struct Contract {
  using Action = kick_out::Action;
  using Property = kick_out::Property;
};

}  // namespace contract::kick_out

// One row of the window.
namespace contract::kick_out_row {

inline constexpr ModelId kModelId{128};

enum class Action {
  kSetMember = 0,  // The row's entry of kick_out::kUserList, whenever the row shows another.
};

enum class Property {
  kUserInfo = 170017,  // kUserId, kNickname, kRemoveText and the avatar data.
};

using kick_out::kNickname;
using kick_out::kUserId;
inline constexpr char kRemoveText[] = "kick_out_wording";

struct Contract {
  using Action = kick_out_row::Action;
  using Property = kick_out_row::Property;
};

}  // namespace contract::kick_out_row
