#pragma once

#include "contract/model_id.h"

// page::kPeriodMeetingList: one recurring meeting, its rule and the list of its dates under header
// rows. The home page shows it with {kMeetingInfo, param::kFromWhere, param::kParentFrame}. The
// model makes every text; the window reports what the user does and opens the page that the model
// names in kNavigate.
namespace contract::period_meeting {

inline constexpr ModelId kModelId{150};

enum class Action {
  kOpen = 0,      // The show params' kMeetingInfo (a home row), or null.
  kLoadMore = 1,  // None: the list reached its end.
  // Before the window asks for a page or a menu: {kModifyFrom: ModifyFrom::kSeries} before
  // kModify, or {kMenuPeriodId} of a date whose menu is about to open, which the model answers
  // with kMoreMenu before the action returns.
  kPrepare = 2,
  kMenuShown = 3,    // None: the date's menu has closed.
  kOpenDate = 4,     // A date's entry, which was activated.
  kDateCommand = 5,  // {kAction: a Command, kPeriodItem, kMeetingItem: the date's entry}.
  kJoin = 6,         // None: Join of the series, once the window has hidden itself.
  kModify = 7,       // None: Modify of the series.
  kCancel = 8,       // None: Cancel of the series.
};

enum class Property {
  kButtonTexts = 370152,  // kJoinButtonText, kModifyButtonText, kCancelButtonText.
  // kSubject, kRecurringRuleText, kUntilRuleText, kModifyButtonHidden, kCancelButtonHidden.
  kSeriesInfo = 370153,
  kDates = 370155,     // Array of header rows and dates, below.
  kMoreMenu = 370157,  // Array of {kAction: a Command, kTitle, kDestructive}.
  kNavigate = 370159,  // {kScheme, kMeetingItem}: the page to open, below.
  kTitle = 370161,     // String: the window's title.
};

struct Contract {
  using Action = period_meeting::Action;
  using Property = period_meeting::Property;
};

// What a menu entry's kAction asks, and kDateCommand's kAction. kJoinAlias does what kJoin does.
enum class Command {
  kJoin = 3,
  kDetails = 4,
  kModify = 5,
  kCancel = 6,
  kJoinAlias = 16,
};

// kModifyFrom in the schedule page's params, for the form: the whole series or one date of it.
enum class ModifyFrom {
  kNone = 0,
  kDate = 2,
  kSeries = 3,
};

// The show params.
inline constexpr char kMeetingInfo[] = "meeting_info";

// A row of kDates. kType 0 is a header row (kTitle on its left, kSubtitle on its right); any
// other is a date, whose kStateTextColor is "#RRGGBB", or empty for the skin's colour. The whole
// entry comes back in kOpenDate and kDateCommand.
inline constexpr char kType[] = "type";
inline constexpr int kHeaderRow = 0;
inline constexpr char kTitle[] = "title";
inline constexpr char kSubtitle[] = "subtitle";
inline constexpr char kDateText[] = "date_text";
inline constexpr char kWeekDateText[] = "week_date_text";
inline constexpr char kTimeText[] = "time_text";
inline constexpr char kStateText[] = "state_text";
inline constexpr char kStateTextColor[] = "state_text_color";
inline constexpr char kPeriodId[] = "period_id";  // String: which date of the series it is.

inline constexpr char kSubject[] = "subject";
inline constexpr char kRecurringRuleText[] = "recurring_rule_text";
inline constexpr char kUntilRuleText[] = "until_rule_text";
inline constexpr char kModifyButtonHidden[] = "modify_button_hidden";
inline constexpr char kCancelButtonHidden[] = "cancel_button_hidden";

inline constexpr char kJoinButtonText[] = "join_button_text";
inline constexpr char kModifyButtonText[] = "modify_button_text";
inline constexpr char kCancelButtonText[] = "cancel_button_text";

// kPrepare's date, as peers send it: the key ends in a blank.
inline constexpr char kMenuPeriodId[] = "period_id ";
inline constexpr char kModifyFrom[] = "modify_from";

inline constexpr char kAction[] = "action";
inline constexpr char kDestructive[] = "destructive";
inline constexpr char kPeriodItem[] = "period_item";

// kNavigate's kScheme is one of page::kJoin, page::kMeetingInfo (the schedule page shows the
// date's card), page::kSchedule (the form, for kModifyFrom) or page::kInMeeting (kMeetingItem is
// the meeting item to join). Every other is ignored.
inline constexpr char kScheme[] = "scheme";
inline constexpr char kMeetingItem[] = "meeting_item";
inline constexpr char kMeetingId[] = "meeting_id";
inline constexpr char kModifyScene[] = "modify_scene";

}  // namespace contract::period_meeting
