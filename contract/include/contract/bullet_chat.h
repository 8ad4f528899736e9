#pragma once

#include "contract/model_id.h"

// The chat while its panel is closed: the messages that float over the meeting as bullets, and
// the quick-reply bar under them. The meeting window has one such layer, over its video.
namespace contract::bullet_chat {

inline constexpr ModelId kModelId{89};

// Under kMsgType.
enum class MessageType { kText = 0, kPrivateText = 2, kRedPacket = 3, kEmoji = 5 };

enum class Action {
  kSendText = 1,        // {kMsgText}: a quick reply, in UTF-8.
  kMaxButtonShown = 2,  // Bool: the meeting window shows its maximise button or small toolbar.
  kFold = 5,            // Bool: false folds the bullets away, true unfolds them.
  kTextInputOpened = 8,
  kTextInputClosed = 9,  // By the view: a click elsewhere, or the program lost the foreground.
  kEmojiButtonDown = 10,
  kEmojiPickerDone = 11,  // The picker has closed.
};

enum class Property {
  kNewMessage = 130051,      // The message's keys below: one more bullet.
  kTips = 130052,            // kReplyTextTips, kReplyEmojiTips, kFoldTips, kUnfoldTips, kEditHint.
  kUnfoldState = 130053,     // {kShowUnfoldButton}: false dims the unfold button.
  kQuickReply = 130054,      // {kShowEmoji, kShowChat}, each true when missing.
  kBlinkUnfold = 130055,     // Any value: the unfold button blinks twice.
  kShowPanel = 130056,       // {kShowPanel, kImmersive, kShowEmoji, kShowChat}.
  kCloseTextInput = 130057,  // Bool: true closes it, with no action.
  kReplyText = 130058,       // String: what the text input holds.
  kPermission = 130059,   // {kOnlyHost, kDisabledText}: only the hosts write; the reply says why.
  kHidden = 130060,       // Bool: the whole layer is hidden.
  kEmojiPicker = 130061,  // Bool: opens or hides the emoji picker.
};

struct Contract {
  using Action = bullet_chat::Action;
  using Property = bullet_chat::Property;
};

inline constexpr char kMsgText[] = "msg_text";

// A message.
inline constexpr char kMsgType[] = "msg_type";  // A MessageType; any other makes no bullet.
inline constexpr char kSender[] = "msg_sender";
inline constexpr char kReceiver[] = "msg_receiver";  // Private, and waiting room: the other side.
inline constexpr char kContent[] = "msg_content";    // Text: required.
inline constexpr char kEmojiIndex[] = "face_elem_index";  // Emoji: 0 or more.
inline constexpr char kEmojiImage[] = "bullet_image_path";
inline constexpr char kRedPacketSent[] = "desc_send";
inline constexpr char kRedPacketText[] = "desc_redpacket";
inline constexpr char kRedPacketMobile[] = "desc_usemobile";
inline constexpr char kPrivateLabel[] = "private_chat_label";
inline constexpr char kYouLabel[] = "you_label";
inline constexpr char kFromSelf[] = "from_self";       // Private: the user wrote it.
inline constexpr char kSelfIsHost[] = "self_is_host";  // With kWaitingRoom: the receiver shows.
inline constexpr char kWaitingRoom[] = "is_waiting_room_msg";

// kTips.
inline constexpr char kReplyTextTips[] = "bullet_quick_reply_text_tips";
inline constexpr char kReplyEmojiTips[] = "bullet_quick_reply_emoji_tips";
inline constexpr char kFoldTips[] = "bullet_quick_fold_tips";
inline constexpr char kUnfoldTips[] = "bullet_quick_unfold_tips";
inline constexpr char kEditHint[] = "bullet_quick_reply_text_default_edit_text";

inline constexpr char kShowUnfoldButton[] = "show_unfold_btn";
inline constexpr char kShowEmoji[] = "is_show_emoji";
inline constexpr char kShowChat[] = "is_show_chat";
inline constexpr char kShowPanel[] = "show_bulletmsg_panel";
inline constexpr char kImmersive[] = "is_immersive";
inline constexpr char kOnlyHost[] = "allow_chat_only_host";
inline constexpr char kDisabledText[] = "disable_chat_desc";

}  // namespace contract::bullet_chat
