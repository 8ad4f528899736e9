#pragma once

#include "contract/chat_panel.h"
#include "contract/model_id.h"

// page::kChatRecord: the saved chat of a past meeting, read only, older pages as the list reaches
// its top. The page is opened with "show" and {kMeetingId}, which the view hands to its model as
// it activates. The messages are those of the chat panel (contract::chat_panel's message keys).
namespace contract::chat_record {

inline constexpr ModelId kModelId{46};

enum class Action {
  kLoadOlder = 2,  // None: the list reached its top.
  kClearAll = 3,   // None: the clear button.
  kOpened = 5,     // The page's params ({kMeetingId}), when it was opened with any.
};

enum class Property {
  kMessages = 130044,  // {kMsgList: array of messages, kUpdateType: chat_panel::UpdateType}.
  kClose = 130045,     // None: the list empties and the page closes.
  kTexts = 130046,     // {kRecordTitle, kRecordClearAll}: strings.
};

// A string: the decimal id of the past meeting whose chat is shown.
inline constexpr char kMeetingId[] = "meeting_id";

using chat_panel::kMsgList;
using chat_panel::kUpdateType;
using chat_panel::UpdateType;

inline constexpr char kRecordTitle[] = "record_title";
inline constexpr char kRecordClearAll[] = "record_clear_all";

struct Contract {
  using Action = chat_record::Action;
  using Property = chat_record::Property;
};

}  // namespace contract::chat_record
