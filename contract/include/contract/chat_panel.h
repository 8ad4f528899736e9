#pragma once

#include "contract/model_id.h"

// The meeting's chat panel: the conversation above, the input below, the title bar with its window
// controls and the notices. The dock makes it, docked beside the meeting or in a window of its own,
// with the build params {contract::dock::kCanDockWnd}. The panel keeps no chat of its own: it shows
// the batches that the model publishes and reports what the user does.
namespace contract::chat_panel {

inline constexpr ModelId kModelId{45};

enum class Action {
  kSend = 3,           // Array of message items (kItemType, kItemContent...): the input as sent.
  kRecall = 4,         // kMsgId and kMessageType.
  kSendKey = 5,        // Bool: true for Ctrl+Enter, false for Enter.
  kUsage = 6,          // String: what the user did, for the usage reports (kUse... below).
  kClose = 7,          // None.
  kSwitchDock = 8,     // None: between docked and a window of its own.
  kLoadOlder = 11,     // None: the list reached its top.
  kRetryChatKey = 15,  // None.
  kCloseChatKeyTips = 16,  // None.
  kResend = 22,            // kMsgId and kMessageType: a failed send, again.
  kPickPicture = 24,       // {kType: 1}: the picture button.
  kDelete = 25,            // kMsgId and kMessageType.
  kPictureClicked = 27,    // kMsgId, kMessageType, kUuid and kUrl.
  kPictureOpened = 28,     // kMsgId and kMessageType: a picture double-clicked.
  kPictureSaved = 29,      // Empty object: a picture's save-as ended.
  kCopied = 30,            // Empty object.
  kPicturesCounted = 32,   // kSendNum and kResult, both strings: the pictures of a send.
};

enum class Property {
  kSendKey = 130016,           // Bool: Ctrl+Enter sends, Enter alone does not.
  kDocked = 130017,            // Bool: in the dock, not in a window of its own.
  kCanDock = 130018,           // Bool (any other kind counts as true): the merge button works.
  kInputText = 130021,         // String: what the input holds.
  kMessages = 130022,          // {kMsgList: array of messages, kUpdateType: UpdateType}.
  kChatAuthority = 130024,     // kMuteRuleVisible, the two wordings, kDisableChat and
                               // kAllowChatSelectEnable: who may chat with whom.
  kChatKeyReady = 130025,      // {kIsChatKeyReady: bool}.
  kChatKeyTipsShown = 130026,  // Bool.
  kChatKeyTipsText = 130028,   // {kRetryGetKeyTitle, kMessageSaveFail}: strings.
  kPanelMode = 130029,         // Int: 1 shows the messages only, without the input.
  kTitle = 130031,             // String: the title of both title bars.
  kPictureConfig = 130033,     // {kIsShowAlbumBtn: bool (true when missing), kCompressionPath}.
  kUploadProgress = 130036,    // {kMsgId, kProgress}: a picture of the user's on its way.
  kDownloadProgress = 130037,  // The same, for a picture of another's.
};

// What a batch of kMessages does.
enum class UpdateType {
  kNew = 0,      // Appended at the end.
  kReplace = 1,  // Each replaces the shown message of its kMsgId (a recall).
  kHistory = 2,  // Older ones, put before the first shown.
  kStatus = 4,   // The send status of the message of its kMsgId; kStatusRemoved removes it.
  kRemove = 5,   // The messages of these ids go.
};

// Under kMsgType.
enum class MsgType { kOrdinary = 0, kTip = 1, kPrivate = 2 };
// Under kItemType.
enum class ItemType { kText = 0, kLink = 2, kPicture = 3 };

// A batch.
inline constexpr char kMsgList[] = "msg_list";
inline constexpr char kUpdateType[] = "update_type";

// A message of kMsgList.
inline constexpr char kMsgId[] = "msg_id";
inline constexpr char kMsgType[] = "msg_type";
inline constexpr char kChatType[] = "chat_type";  // Handed back as kMessageType.
inline constexpr char kMessageStatus[] = "message_status";
inline constexpr char kMessageServerTime[] = "message_server_time";
inline constexpr char kMsgFormatTime[] = "msg_format_time";
inline constexpr char kMsgSender[] = "msg_sender";
inline constexpr char kMsgIsSelf[] = "msg_is_self";
inline constexpr char kMsgReceiver[] = "msg_receiver";
inline constexpr char kSendToLabel[] = "send_to_label";
inline constexpr char kPrivateChatLabel[] = "private_chat_label";
inline constexpr char kIsWaitingRoomMsg[] = "is_waiting_room_msg";
inline constexpr char kMsgContent[] = "msg_content";  // Array of items, in the order shown.

// An item of kMsgContent.
inline constexpr char kItemType[] = "item_type";
inline constexpr char kItemContent[] = "item_content";
inline constexpr char kOrigDownloadStatus[] = "orig_download_status";
inline constexpr char kSendOrigPath[] = "send_orig_path";  // A picture of the user's own.
inline constexpr char kOrigPath[] = "orig_path";           // Another's, once it has come.
inline constexpr char kOrigUrl[] = "orig_url";
inline constexpr char kOrigId[] = "orig_id";

// An item of Action::kSend.
inline constexpr char kMsgText[] = "msg_text";
inline constexpr char kMsgImagePath[] = "msg_image_path";

// The commands on a message.
inline constexpr char kMessageType[] = "message_type";
inline constexpr char kUuid[] = "uuid";
inline constexpr char kUrl[] = "url";
inline constexpr char kProgress[] = "progress";
inline constexpr char kType[] = "type";
inline constexpr char kSendNum[] = "send_num";
inline constexpr char kResult[] = "result";

// Under Property::kChatAuthority. The wording of the rule in force shows; chat is off when
// kDisableChat says so, or, without it, while the wording shows.
inline constexpr char kMuteRuleVisible[] = "mute_rule_vissble";
inline constexpr char kAllowChatWordingDesc[] = "allow_chat_wording_desc";
inline constexpr char kDisableChatDesc[] = "disable_chat_desc";
inline constexpr char kDisableChat[] = "disable_chat";
// The host's button that chooses who may chat shows.
inline constexpr char kAllowChatSelectEnable[] = "allow_chat_select_enable";

inline constexpr char kIsChatKeyReady[] = "is_chat_key_ready";
inline constexpr char kRetryGetKeyTitle[] = "retry_getkey_title";
inline constexpr char kMessageSaveFail[] = "message_save_fail";
inline constexpr char kIsShowAlbumBtn[] = "is_show_album_btn";
inline constexpr char kCompressionPath[] = "compression_path";

// Under Action::kUsage.
inline constexpr char kUseImSuc[] = "use_im_suc";
inline constexpr char kUseCloseWindow[] = "close_window";
inline constexpr char kUseImWindow[] = "im_window";
inline constexpr char kUseMergeWindow[] = "merge_window";

struct Contract {
  using Action = chat_panel::Action;
  using Property = chat_panel::Property;
};

}  // namespace contract::chat_panel
