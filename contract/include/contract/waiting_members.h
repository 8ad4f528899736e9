#pragma once

#include "contract/model_id.h"

// The waiting room's list in the member panel. The panel hands each list its array of entries (the
// keys below); the list reports what is done with a row to a model of its own, and that model
// remembers the member of the last kHover, to whom kOperate and kOpenMore apply.
namespace contract::waiting_members {

inline constexpr ModelId kModelId{182};

enum class Action {
  kHover = 0,     // The entry of the row that the pointer entered or the list selected.
  kOperate = 1,   // An Operation, as a bare integer, on the member of the last kHover.
  kOpenMore = 2,  // No argument: the row's more menu is about to open.
};

enum class Property {
  // Array of groups, each with kItems: an array of kId and kTitle. The item of kId 1 gives the
  // more menu's one entry its text.
  kMenuGroups = 260043,
};

// The argument of Action::kOperate.
enum class Operation {
  kAllow = 0,
  kMoreEntry = 1,  // The entry of the more menu.
  kRemove = 2,
};

inline constexpr char kItems[] = "items";
inline constexpr char kId[] = "id";
inline constexpr char kTitle[] = "title";

// An entry of the array. Also the avatar data of contract::avatar.
inline constexpr char kUserId[] = "user_id";
inline constexpr char kNickname[] = "nickname";
// The three texts change nothing unless all are there.
inline constexpr char kAllowText[] = "allow_in_btn_desc";
inline constexpr char kRemoveText[] = "remove_out_btn_desc";
inline constexpr char kBusyWording[] = "loading_wording";  // Shown while the member is busy.

struct Contract {
  using Action = waiting_members::Action;
  using Property = waiting_members::Property;
};

}  // namespace contract::waiting_members

// One row of that list. Each has a model object of its own, and shows other members as the list
// scrolls and reuses it.
namespace contract::waiting_member {

inline constexpr ModelId kModelId{114};

enum class Action {
  // The entry that the row shows now. Answered at once with kUserInfo; a later kBusy comes after.
  kShowMember = 0,
};

enum class Property {
  kUserInfo = 260038,  // The keys below, and the avatar data of contract::avatar.
};

// The values of kOperationState.
enum class OperationState {
  kIdle = 0,
  kBusy = 1,  // An operation on the member is under way: the wording stands for the buttons.
};

inline constexpr char kUserId[] = "user_id";
inline constexpr char kNickname[] = "nickname";
inline constexpr char kOperationState[] = "operation_state";
inline constexpr char kShowOrganization[] = "show_org_info";  // Bool.
inline constexpr char kOrganization[] = "org_info_txt";

struct Contract {
  using Action = waiting_member::Action;
  using Property = waiting_member::Property;
};

}  // namespace contract::waiting_member
