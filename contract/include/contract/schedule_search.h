#pragma once

#include "contract/model_id.h"

// The member search behind the invitee and host boxes of the schedule form and the host box of the
// personal room's settings. The model searches; the box shows what it publishes.
namespace contract::schedule_search {

inline constexpr ModelId kModelId{31};

enum class Action {
  kQuery = 1,         // {kQueryKey, kQueryLast, kNeedQueryListResult}: what the edit holds.
  kPick = 4,          // Integer: the index of the suggestion picked.
  kOpen = 8,          // {kUserType, kSelectContactType, kPageType}: once, when the box is made.
  kComplete = 9,      // No argument: the owner's form is being submitted.
  kMeasureText = 19,  // The kQuery object with kText; the model writes kSemicolonNum into it.
  kPickMember = 14,   // The picked suggestion's object, after kPick.
  kRemove = 15,       // The object of the selected member whose remove button was clicked.
  kModify = 16,       // The data of the meeting being modified, as the owner has it.
  kUpdateMemberList = 17,  // The owner's {kMemberList}: the members to start with.
  kToggleExpand = 18,      // No argument: the expand button was clicked.
};

enum class Property {
  kSearchTip = 370023,         // {kMemberTip, kShowError, kErrorTip}.
  kMaxLength = 370024,         // Integer: the most characters that the search edit takes.
  kMemberListUpdate = 370027,  // Any: for the owner, as it is.
  kSuggestions = 370032,       // Array of suggestions, {kNickname, kDepartment} with avatar data.
  kSearching = 370034,         // Bool: true shows the pop-up's searching face.
  kMemberList = 370035,        // The list of selected members, for the owner.
  kExpanded = 370036,          // Bool: the expand button reads kCollapseText when true.
  kSelectedMembers = 370037,   // Array of members, {kNickname, kIsOmit} with avatar data.
  kExpandButton = 370038,      // Bool: the expand button is shown.
  kTexts = 370039,             // {kSearchingText, kNotFoundText, kBatchText, kExpandText, ...}.
  kSearchMask = 370040,        // Bool: the mask over the edit; false also empties the edit.
};

struct Contract {
  using Action = schedule_search::Action;
  using Property = schedule_search::Property;
};

// kQuery and kMeasureText.
inline constexpr char kQueryKey[] = "query_key";
inline constexpr char kQueryLast[] = "query_last";
inline constexpr char kNeedQueryListResult[] = "need_query_list_result";
inline constexpr char kText[] = "text";
inline constexpr char kSemicolonNum[] = "semicolon_num";  // Integer: names in a pasted list.

// kOpen.
inline constexpr char kUserType[] = "user_type";  // Integer, one of UserType.
inline constexpr char kSelectContactType[] = "select_contact_type";
inline constexpr char kPageType[] = "page_type";  // Integer, one of PageType.

enum class UserType { kHost = 1, kInvitee = 2 };
enum class PageType { kScheduleForm = 1, kPersonalRoom = 2 };

// kUpdateMemberList, and the owner's view events.
inline constexpr char kMemberList[] = "member_list";
inline constexpr char kInviteList[] = "invite_list";

// kSearchTip.
inline constexpr char kMemberTip[] = "member_tip";
inline constexpr char kShowError[] = "show_error";
inline constexpr char kErrorTip[] = "error_tip";

// kTexts. The collapse text's key is spelt as the server has it.
inline constexpr char kCollapseText[] = "collpase_text";
inline constexpr char kExpandText[] = "expand_text";
inline constexpr char kSearchingText[] = "searching_text";
inline constexpr char kNotFoundText[] = "not_found_member_text";
inline constexpr char kBatchText[] = "batch_recognition_text";

// A member or a suggestion; the avatar reads the rest.
inline constexpr char kNickname[] = "nickname";
inline constexpr char kDepartment[] = "department";
inline constexpr char kIsOmit[] = "is_omit";  // Bool: the chip stands for the members not shown.

// The pop-up's choice.
inline constexpr char kIndex[] = "index";
inline constexpr char kSelectedInvitee[] = "selected_invitee";

}  // namespace contract::schedule_search
