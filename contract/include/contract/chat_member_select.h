#pragma once

#include "contract/model_id.h"

// Whom the user's next chat message goes to: the row of the chat panel that names the receiver,
// and the pop-up in which the user picks another by search. The panel and the pop-up share this
// model; each row of the pop-up has a model of its own (chat_member_row).
namespace contract::chat_member_select {

inline constexpr ModelId kModelId{92};

enum class Action {
  kMemberPicked = 1,   // Bool, the pop-up's flag: a member's row was picked.
  kPick = 2,           // Null for everyone, {kStatus: kStatusGroup}, or the row's user info.
  kClosed = 3,         // Bool, the pop-up's flag: the pop-up has closed.
  kEveryoneAgain = 4,  // The receiver became everyone while a pop-up was there.
  kSearch = 6,         // kSearchText, UTF-8.
  kSearchFocused = 7,  // The search box got the focus.
};

enum class Property {
  kMenu = 130072,           // kHideMenu, kDisableSearch, kNotFoundDesc and kUserList.
  kReceiver = 130073,       // Empty for everyone; else kUserId, or kStatus kStatusGroup.
  kButtonText = 130074,     // String: the receiver's name on the button.
  kAuthorityHint = 130075,  // kHidden and kText.
};

inline constexpr char kHideMenu[] = "hide_menu";
inline constexpr char kDisableSearch[] = "disable_search";
inline constexpr char kNotFoundDesc[] = "not_found_desc";
// Array of entries, each with kStatus: kStatusEveryone and kStatusGroup entries carry
// kAllMemberDesc, the others kUserIndex and kUserId.
inline constexpr char kUserList[] = "user_list";
inline constexpr char kStatus[] = "status";
inline constexpr int kStatusEveryone = 1;
inline constexpr int kStatusGroup = 2;
inline constexpr char kAllMemberDesc[] = "all_member_desc";
inline constexpr char kUserIndex[] = "user_index";
inline constexpr char kUserId[] = "user_id";
inline constexpr char kHidden[] = "hidden";
inline constexpr char kText[] = "text";
inline constexpr char kSearchText[] = "search_text";

// Of the chat panel's permission value, which the panel is given as a whole.
inline constexpr char kDisableChat[] = "disable_chat";

struct Contract {
  using Action = chat_member_select::Action;
  using Property = chat_member_select::Property;
};

}  // namespace contract::chat_member_select

// One member's row of the pop-up.
namespace contract::chat_member_row {

inline constexpr ModelId kModelId{147};

enum class Action {
  kSetUserIndex = 1,  // The row's kUserIndex, whenever the row shows a member.
};

enum class Property {
  kUserInfo = 130081,  // kUserId, kNickname, kRemark and the avatar data (contract/avatar.h).
};

using chat_member_select::kUserId;
inline constexpr char kNickname[] = "nickname";
inline constexpr char kRemark[] = "remark";

struct Contract {
  using Action = chat_member_row::Action;
  using Property = chat_member_row::Property;
};

}  // namespace contract::chat_member_row
