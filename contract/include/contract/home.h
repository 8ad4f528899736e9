#pragma once

#include "contract/model_id.h"

// The home page and its list of meetings. The model orders the rows and places the day rows; the
// view shows them as they come.
namespace contract::home {

inline constexpr ModelId kModelId{14};

enum class Action {
  kOpenMeeting = 0,   // Uint64: the kMeetingId of a row that was double-clicked.
  kRowCommand = 1,    // kMeetingItem (the row) and kItemId; with kEdit also kModifyFrom.
  kLoadMore = 2,      // A spinner shows until the next state.
  kFocusChanged = 3,  // kFocused: whether the main window is active.
  kTimeZone = 4,      // kZoneName, kZoneId, kZoneOffset; all strings.
  kRegion = 6,        // kGeoInfo.
  kOpenHistory = 5,   // Sent with SendDoAction.
};

enum class Property {
  kHistory = 340033,      // kVisible, kTitle: the link to past meetings.
  kCanLoadMore = 340086,  // Bool.
  kOpenPage = 340089,     // Command: kSchemeUrl and kParam; see below.
  kTitle = 340091,        // String: the line under the user's name.
  kOpenProfile = 340094,  // Command.
};

// Every state replaces the rows with its kMeetingList. Any other state is like kEmpty.
enum class State {
  kEmpty = 3,
  kListed = 4,
};

struct Contract {
  using Action = home::Action;
  using Property = home::Property;
  using State = home::State;
};

// A button or a menu entry of a row, and what kRowCommand reports.
enum class ItemId {
  kJoin = 1,
  kInvite = 2,
  kCancel = 3,
  kRemove = 4,
  kEdit = 5,
  kMore = 6,         // Reported after the menu has closed.
  kOccurrences = 7,  // Only in a menu.
};

inline constexpr char kMeetingList[] = "meeting_list";  // Array of rows.
inline constexpr char kMeetingItem[] = "meeting_item";
inline constexpr char kItemId[] = "item_id";
inline constexpr char kModifyFrom[] = "modify_from";
// In the params of page::kSchedule, with kModifyFrom: 0 changes one date of a recurring meeting.
inline constexpr char kModifyScene[] = "modify_scene";
inline constexpr char kFocused[] = "focused";  // Bool.
inline constexpr char kGeoInfo[] = "geo_info";
inline constexpr char kZoneName[] = "time_zone";  // "(GMT+08:00) " and the zone's name.
inline constexpr char kZoneId[] = "time_zone_id";
inline constexpr char kZoneOffset[] =
    "time_zone_offset";  // Minutes east of UTC.  // The two letters of the user's region.
inline constexpr char kVisible[] = "visible";  // Bool.
inline constexpr char kTitle[] = "title";

// The pages that kOpenPage opens, and what its kParam holds for each:
//   page::kInMeeting          kMeetingItem, kNickname
//   page::kSchedule           the page's params
//   page::kInvite             kMeetingId, kMeetingCode, kFormattedCode, kMeetingItem
//   page::kMeetingInfo        kMeetingId
//   page::kPeriodMeetingList  kMeetingInfo
inline constexpr char kSchemeUrl[] = "scheme_url";
inline constexpr char kParam[] = "param";
inline constexpr char kNickname[] = "nickname";
inline constexpr char kMeetingCode[] = "meeting_code";
inline constexpr char kMeetingInfo[] = "meeting_info";

// A day row. Times are seconds since 1970 UTC.
inline constexpr char kType[] = "type";  // kDayRow; a row of any other type is a meeting.
inline constexpr char kDayRow[] = "split";
inline constexpr char kTime[] = "time";
inline constexpr char kWeek[] = "week";  // The day's name.

// A meeting row.
inline constexpr char kMeetingId[] = "meeting_id";  // Uint64.
inline constexpr char kSubject[] = "subject";
inline constexpr char kBeginTime[] = "begin_time";
inline constexpr char kEndTime[] = "end_time";
// Only for a meeting scheduled in another zone than the computer's, whose times read at its own
// wall clock: the minutes east of UTC in force there at its begin and at its end (Int32 each), and
// the zone's short name ("Sydney time"), shown beside the meeting code.
inline constexpr char kBeginOffset[] = "begin_time_offset";
inline constexpr char kEndOffset[] = "end_time_offset";
inline constexpr char kMeetingZone[] = "meeting_time_zone";
inline constexpr char kFormattedCode[] = "formatted_meeting_code";
inline constexpr char kStateImage[] = "state_image";  // With one of the next two, kStateText shows.
inline constexpr char kStartsSoon[] = "meeting_state_start_soon";
inline constexpr char kStarted[] = "meeting_state_started";
inline constexpr char kStateText[] = "state_text";
inline constexpr char kStateColor[] = "state_text_color";  // "#RRGGBB"; white by default.
inline constexpr char kMeetingType[] = "meeting_type";     // MeetingType.
inline constexpr char kTypeText[] = "meeting_type_text";   // The tag after the subject.
inline constexpr char kTypeTextVisible[] = "meeting_type_text_visible";  // Bool.
inline constexpr char kActionMenu[] = "action_menu";                     // kDefaultVisible, kItems.

enum class MeetingType { kSingle = 0, kRecurring = 1 };

inline constexpr char kDefaultVisible[] = "default_visible";  // Bool: the buttons always show.
inline constexpr char kItems[] = "items";       // Array of buttons: kId and kTitle, or kSubMenu.
inline constexpr char kId[] = "id";             // ItemId.
inline constexpr char kSubMenu[] = "sub_menu";  // Array of {kId, kTitle, kEnabled, kDestructive}.
inline constexpr char kEnabled[] = "enabled";   // Bool.
inline constexpr char kDestructive[] = "destructive";  // Bool.

}  // namespace contract::home
