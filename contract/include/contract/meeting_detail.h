#pragma once

#include "contract/model_id.h"

// page::kMeetingDetail: the record of one past meeting, a list of rows under its subject, and a
// button that joins or ends it while it runs. The model formats every text. Every action is sent
// with SendDoAction. Params of "show": kMeetingId.
namespace contract::meeting_detail {

inline constexpr ModelId kModelId{142};

enum class Action {
  kShown = 0,      // The params of "show", as they came.
  kOpenRow = 1,    // A copy of the row, with kOperateId 1: a value or a row's one button.
  kJoinOrEnd = 4,  // None: the join or end button.
  kRowAction = 5,  // The chosen entry of a row's kActionItems or kMoreActionItems.
};

enum class Property {
  kRows = 310009,          // Array of rows.
  kSubject = 310011,       // String.
  kMeetingState = 310012,  // kMeetingState (a MeetingState), kAllText, kEnable.
  kDocuments = 310013,     // Object with documents::kListUrl: open the documents window.
  kEnterMeeting = 310014,  // What page::kInMeeting is shown with.
  kViewTitle = 310016,     // kViewTitle.
  kCopyText = 310017,      // String: put on the clipboard.
};

// A row's kCellType.
enum class CellType {
  kKeyValue = 0,  // kTitle, kContent; kId 1 shows the value in green; kTitleAlign.
  kButton = 1,    // kTitle, kDesc, and a button: kContent, kColor, kEnable.
  kSubRow = 2,    // The row goes to a sub row of its own (meeting_detail_sub).
  kActions = 3,   // kTitle, kDesc, kActionItems (two buttons), kHasMoreActions, kMoreActionItems.
  kSplit = 4,     // A separator line.
};

// kMeetingState's kMeetingState.
enum class MeetingState {
  kEnded = 0,    // The plain button, disabled.
  kRunning = 1,  // The accent button.
  kUnknown = 2,  // Both shown, as they were.
  kCancelled = 3,
};

// A key/value row's kTitleAlign.
enum class TitleAlign { kLeft = 0, kCentre = 1 };

// A key/value row's kId: shown green, as a state; or as plain text, which is neither a stop of Tab
// nor clicked, for a value that says there is nothing, as "None".
inline constexpr int kGreenValue = 1;
inline constexpr int kPlainValue = 2;

inline constexpr char kMeetingId[] = "meeting_id";  // String: the past meeting's id, in decimal.

inline constexpr char kCellType[] = "cell_type";
inline constexpr char kTitle[] = "title";
inline constexpr char kContent[] = "content";
inline constexpr char kId[] = "id";
inline constexpr char kTitleAlign[] = "title_align";  // UInt.
inline constexpr char kDesc[] = "desc";
inline constexpr char kColor[] = "color_str";  // "#RRGGBB".
inline constexpr char kEnable[] = "enable";
inline constexpr char kActionItems[] = "action_items";  // Array of kText, kColor, kEnabled.
inline constexpr char kText[] = "text";
inline constexpr char kEnabled[] = "enabled";
inline constexpr char kHasMoreActions[] = "has_more_actions";
inline constexpr char kMoreActionItems[] = "more_action_items";  // Array of kText, kColor.
// Set by the view on the row that kOpenRow sends: 1.
inline constexpr char kOperateId[] = "oprate_id";
// The model's own, on a row or an action entry: what it stands for. The view sends it back.
inline constexpr char kAction[] = "action";

inline constexpr char kMeetingStateKey[] = "meeting_state";
inline constexpr char kAllText[] = "all_text";
inline constexpr char kViewTitle[] = "view_title";

struct Contract {
  using Action = meeting_detail::Action;
  using Property = meeting_detail::Property;
};

}  // namespace contract::meeting_detail

// A sub row of the detail list, with a model of its own: a name, a value, an icon with a tip, and
// up to three operation buttons.
namespace contract::meeting_detail_sub {

inline constexpr ModelId kModelId{193};

enum class Action {
  // A copy of the row, with meeting_detail::kOperateId set to the value of the button's
  // kActionType.
  kOperation = 1,
};

enum class Property {};

// The row: meeting_detail::kTitle (the name), kDesc (the value), and these.
inline constexpr char kWarningTip[] = "warningtip";
inline constexpr char kShowIcon[] = "showicon";
// The three buttons: text (hidden when empty), colour, enabled, and what a click sends back.
inline constexpr char kContent[] = "content";
inline constexpr char kColor[] = "color_str";
inline constexpr char kEnable[] = "enable";
inline constexpr char kActionType[] = "action_type";
inline constexpr char kContent1[] = "content1";
inline constexpr char kColor1[] = "color_str1";
inline constexpr char kEnable1[] = "enable1";
inline constexpr char kActionType1[] = "action_type1";
inline constexpr char kContent2[] = "content2";
inline constexpr char kColor2[] = "color_str2";
inline constexpr char kEnable2[] = "enable2";
inline constexpr char kActionType2[] = "action_type2";

struct Contract {
  using Action = meeting_detail_sub::Action;
  using Property = meeting_detail_sub::Property;
};

}  // namespace contract::meeting_detail_sub
