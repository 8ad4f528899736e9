#pragma once

#include "contract/model_id.h"

// page::kMeetingHistory: the past meetings, a day row over each day's meetings, and the search box
// above them. The model formats every text; the window shows them as they come.
namespace contract::meeting_history {

inline constexpr ModelId kModelId{143};

enum class Action {
  kOpenRow = 0,     // Sent with SendAction. kItemIndex of a meeting row that was activated.
  kRowMenu = 1,     // kItemIndex and kId (a MenuId): a row's detail or delete button.
  kToggleEdit = 3,  // None: the manage or the cancel button.
  kDelete = 4,      // None: delete what is ticked.
  kDeleteAll = 5,   // None: clear the whole history.
  kToggleRow = 6,   // kItemIndex: tick or untick a meeting row, or all of a day row's meetings.
  kLoadMore = 7,    // None: the list was scrolled to its end while kHasMore.
  kGuide = 8,       // kGuidFrom: a guide text was clicked.
};

enum class Property {
  // kHasMore, kState, kIsEdit, kDeleteEnable, kDeleteText, kNoItem, kMeetingList, kNoItemText,
  // kGuidContent.
  kMeetingList = 310025,
  // kViewTitle, kManageTitle, kClearAllTitle, kCancelTitle, kDeleteTitle.
  kTexts = 310027,
  kSearchVisible = 310028,  // kVisible.
  kSearchLoading = 310029,  // Bool: a search is on its way.
};

// What kMeetingList's kState says of the list.
enum class ListState {
  kAll = 0,
  kSearchResult = 1,
};

// A row's kItemType.
enum class ItemType {
  kDay = 0,
  kMeeting = 1,
  kGuide = 2,
};

// The operation buttons of a meeting row, in kItemMenu's kId and kRowMenu's kId.
enum class MenuId {
  kDetail = 0,
  kDelete = 1,
};

// A check box's kItemSelected. A meeting row is ticked unless kClear; a day row shows kSome as a
// box that is partly ticked.
enum class Selection {
  kClear = 1,
  kAll = 2,
  kSome = 3,
};

// A meeting row's divider: kLong below the last meeting of a day.
enum class LineType {
  kShort = 0,
  kLong = 1,
};

inline constexpr char kHasMore[] = "has_more";
inline constexpr char kState[] = "state";
inline constexpr char kIsEdit[] = "is_edit";
inline constexpr char kDeleteEnable[] = "delete_enable";
inline constexpr char kDeleteText[] = "delete_text";
inline constexpr char kNoItem[] = "no_item";
inline constexpr char kMeetingList[] = "meeting_list";  // Array of rows.
inline constexpr char kNoItemText[] = "no_item_text";
inline constexpr char kGuidContent[] = "guid_content";  // Array of objects with kText.
inline constexpr char kText[] = "text";

inline constexpr char kViewTitle[] = "view_title";
inline constexpr char kManageTitle[] = "manage_button_title";
inline constexpr char kClearAllTitle[] = "clear_all_button_title";
inline constexpr char kCancelTitle[] = "cancel_button_title";
inline constexpr char kDeleteTitle[] = "delete_button_title";
inline constexpr char kVisible[] = "visible";

// A row. Every row has kItemType and kItemIndex, the model's own number, which actions send back.
inline constexpr char kItemType[] = "item_type";
inline constexpr char kItemIndex[] = "item_index";
inline constexpr char kItemSelected[] = "item_selected";  // A Selection.
// A day row.
inline constexpr char kMeetingDate[] = "meeting_date";
inline constexpr char kMeetingYear[] = "meeting_year";
// A meeting row.
inline constexpr char kMeetingSubject[] = "meeting_subject";
inline constexpr char kJoinTime[] = "join_time";
inline constexpr char kMeetingCreator[] = "meeting_creator";
inline constexpr char kMeetingCode[] = "meeting_code";
inline constexpr char kMeetingTypeText[] = "meeting_type_text";
inline constexpr char kMeetingTypeVisible[] = "meeting_type_visible";
inline constexpr char kLineType[] = "line_type";  // A LineType.
inline constexpr char kItemMenu[] = "item_menu";  // Array of objects with kId and kTitle.
inline constexpr char kId[] = "id";
inline constexpr char kTitle[] = "title";
// A guide row: kGuidContent, and kGuidFrom, which kGuide sends back.
inline constexpr char kGuidFrom[] = "guid_from";

struct Contract {
  using Action = meeting_history::Action;
  using Property = meeting_history::Property;
};

}  // namespace contract::meeting_history

// The search box of the history window, with a model of its own.
namespace contract::meeting_history_search {

inline constexpr ModelId kModelId{178};

enum class Action {
  kSearch = 570015,   // String: the text to search for, as typed.
  kCleared = 570016,  // None: the text became empty.
  kFocus = 570017,    // Int, a FocusEvent.
};

enum class Property {
  kPlaceholder = 570009,  // String.
};

enum class FocusEvent {
  kFocused = 0,
  kEmptied = 1,  // Right after kCleared.
  kClearClicked = 2,
};

struct Contract {
  using Action = meeting_history_search::Action;
  using Property = meeting_history_search::Property;
};

}  // namespace contract::meeting_history_search
