#pragma once

#include "contract/model_id.h"

// page::kEditLattixInvitees: the window that shows, searches and edits the invitees or hosts that
// were picked in Lattix, the workplace application. The model keeps the list: the window reports
// what the user does, and redraws from Property::kUiData alone.
namespace contract::schedule_invite_lattix {

inline constexpr ModelId kModelId{140};

enum class Action {
  kOpen = 1,            // {kInviteListArray, kUserType, kPageType}: the window is shown.
  kDelete = 2,          // None: the selected members are to go.
  kPicked = 3,          // Array of {kOpenUserId, kName}: the contacts picked in Lattix.
  kSearch = 4,          // {kSearchText} as typed; {kFirstFocus: true}; or {kSearchText: ""}.
  kDeselect = 5,        // {kAppUid}: a row was unticked.
  kSelect = 6,          // {kAppUid}: a row was ticked.
  kSelectAll = 7,       // None.
  kDeselectAll = 8,     // None.
  kInvite = 9,          // None: the invite button, before Lattix is asked for a session.
  kPickDone = 10,       // Int64: Lattix's status, 0, after kPicked.
  kClosed = 11,         // {kInviteListArray, kUserType}: the list as it was left, to the opener.
  kSessionFailed = 12,  // Int: why no session with Lattix was made.
  kPickFailed = 13,     // Int64: the code of Lattix's error.
};

enum class Property {
  kUiData = 370017,  // The whole state of the window: the keys below.
};

// The params of command::kShow, beside param::kParentFrame.
inline constexpr char kContactList[] = "contact_list";  // {kInviteListArray}: before kUiData.
inline constexpr char kCanEdit[] = "can_edit";          // Bool: rows may be ticked and deleted.
inline constexpr char kUserType[] = "user_type";        // Int: schedule_search::UserType.
inline constexpr char kPageType[] = "page_type";        // Int: handed back with Action::kOpen.
// Bool: the personal room's settings opened the window, and hear kUpdateLattixHostList on close.
inline constexpr char kFromPersonalMeeting[] = "is_from_personal_meeting_view";
inline constexpr char kTitle[] = "title";
inline constexpr char kNoMemberText[] = "no_member_text";

// Property::kUiData.
inline constexpr char kHasUser[] = "has_user";                         // Bool.
inline constexpr char kSelectAllText[] = "select_all_button_text";     // String.
inline constexpr char kSelectAllStatus[] = "select_all_status";        // Int: 2 is ticked.
inline constexpr char kNothingFound[] = "search_filtered_no_user";     // Bool.
inline constexpr char kCountText[] = "invite_title_count";             // String.
inline constexpr char kCountTextColor[] = "invite_title_count_color";  // "#RRGGBB".
inline constexpr char kDeleteEnabled[] = "delete_button_enable";       // Bool.
inline constexpr char kDeleteText[] = "delete_button_text";            // String.
inline constexpr char kInviteEnabled[] = "invite_button_enable";       // Bool.
inline constexpr char kInviteText[] = "invite_button_text";            // String.
// Array of the members shown: kAppUid, kLocalName, kSelectStatus and the avatar data.
inline constexpr char kInviteListArray[] = "invite_list_array";
inline constexpr char kAppUid[] = "app_uid";
inline constexpr char kLocalName[] = "local_name";
inline constexpr char kSelectStatus[] = "select_status";  // Int: 2 is ticked.
inline constexpr int kSelected = 2;

// Action::kSearch.
inline constexpr char kSearchText[] = "search_text";
inline constexpr char kFirstFocus[] = "first_focus";

// What Action::kSessionFailed may carry, beside the codes that Lattix reports itself.
inline constexpr int kSessionUnreachable = 4;  // Lattix offers no link, or did not answer in time.
inline constexpr int kSessionUnknownUser = 630004;  // The account has no Lattix user.

// A contact picked in Lattix, in Action::kPicked.
inline constexpr char kOpenUserId[] = "open_userid";
inline constexpr char kName[] = "name";

// The command that the personal room's settings page hears on close: {kInviteListArray,
// kUserType}.
inline constexpr char kUpdateLattixHostList[] = "update_lattix_host_list";

struct Contract {
  using Action = schedule_invite_lattix::Action;
  using Property = schedule_invite_lattix::Property;
};

}  // namespace contract::schedule_invite_lattix
