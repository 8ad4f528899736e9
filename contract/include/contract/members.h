#pragma once

#include "contract/model_id.h"

// The member panel: its title, the speakers strip, the two tabs (the meeting and its waiting room)
// and the search that takes their place. page::kMembers names it; the dock makes it. The model
// decides the order of both lists and does the matching: the panel shows what it is given.
namespace contract::members {

inline constexpr ModelId kModelId{11};

enum class Action {
  kSearch = 9,                // kSearchText, also when empty: the model answers with kSearchResult.
  kClose = 13,                // The panel's close, or the minimise button of its own window.
  kPopOut = 14,               // Into a window of its own.
  kDockIn = 15,               // None: from its own window back into the dock.
  kListedWaitingMember = 23,  // kUserId: one of kListedWaitingMembers that the waiting list holds.
};

enum class Property {
  kDocked = 180016,                // Bool: in the dock, not in a window of its own.
  kScrollToTop = 180017,           // Bool: true scrolls the meeting's list to its first row.
  kMembers = 180020,               // Array, in the order shown; see below. Ends a search display.
  kTitle = 180023,                 // String.
  kSpeakers = 180028,              // kVisible, kText and kMembersText.
  kLock = 180029,                  // kFlag and kTips: whether the meeting is locked.
  kWaitingMembers = 180031,        // Array of waiting-room entries, in order; see below.
  kListedWaitingMembers = 180032,  // Array of kUserId: each that is listed comes back as 23.
  kScrollWaitingToTop = 180033,    // Bool.
  kWaitingRoomAvailable = 180034,  // Bool: the tabs show; false brings the meeting's tab.
  kSearchResult = 180035,          // kInMeetingSearch and kWaitingSearch, each a section.
  kInMeetingTabText = 180036,      // String, with the count.
  kWaitingTabText = 180037,        // String, with the count.
  kOrganisationsChanged = 180040,  // Any value: the rows read their organisation again.
};

// An entry of kMembers is a member's kUserId as a string, which the row's model reads
// (member_row.h), or an invitee: an object with the keys of contract::invitee.
inline constexpr char kUserId[] = "user_id";
inline constexpr char kNickname[] = "nickname";

// kSpeakers.
inline constexpr char kVisible[] = "visible";           // Bool.
inline constexpr char kText[] = "text";                 // String: "Speaking: ...".
inline constexpr char kMembersText[] = "members_text";  // String: all of them, for the tool tip.

// kLock.
inline constexpr char kFlag[] = "flag";  // Bool.
inline constexpr char kTips[] = "tips";  // String: the lock's tool tip.

inline constexpr char kSearchText[] = "search_text";

// kSearchResult: two sections, each of the four keys after them.
inline constexpr char kInMeetingSearch[] = "in_meeting_search_info";    // Entries as kMembers's.
inline constexpr char kWaitingSearch[] = "waiting_member_search_info";  // As kWaitingMembers's.
inline constexpr char kSearchList[] = "search_list";                    // Array.
inline constexpr char kMaxCount[] = "max_count";        // Integer: the rows shown while collapsed.
inline constexpr char kSectionDesc[] = "section_desc";  // String: the section's title.
inline constexpr char kShowMoreDesc[] = "show_more_desc";  // String: its more button's.

// The question that page::kMembers answers: a pointer, the HWND of the panel's window.
inline constexpr char kWindowHandleQuery[] = "get_window_handle";

struct Contract {
  using Action = members::Action;
  using Property = members::Property;
};

}  // namespace contract::members
