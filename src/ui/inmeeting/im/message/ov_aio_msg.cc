/*
 * Turns the model's list of messages into OVAIOMsg objects, in the order of the list.
 * ParseMessages walks the array, ParseMessage reads the fields of one message, and ParseItem reads
 * each part of its content. Unknown kinds are logged but kept, so every entry of the array gives
 * one message and every content item one parsed item.
 */
#include "ui/inmeeting/im/message/ov_aio_msg.h"

#include <algorithm>

#include "contract/chat_panel.h"
#include "util/log.h"
#include "util/text.h"

namespace {

namespace keys = contract::chat_panel;

// The model's kinds of message and item, as they come.
constexpr int32_t kOrdinaryMessage = 0;
constexpr int32_t kTipMessage = 1;
constexpr int32_t kPrivateMessage = 2;
constexpr int32_t kTextItem = 0;
constexpr int32_t kPlainTextItem = 1;
constexpr int32_t kLinkItem = 2;
constexpr int32_t kPictureItem = 3;

OVAIOMsgItem ParseItem(const framework::Variant& item, bool is_self) {
  OVAIOMsgItem parsed;
  const int32_t type = item.GetInt32(keys::kItemType);
  switch (type) {
    case kTextItem:
    case kPlainTextItem:
      parsed.type = OVAIOMsgItem::kText;
      parsed.content = item.GetStr(keys::kItemContent);
      break;
    case kLinkItem:
      parsed.type = OVAIOMsgItem::kLink;
      parsed.content = item.GetStr(keys::kItemContent);
      break;
    case kPictureItem:
      parsed.type = OVAIOMsgItem::kPicture;
      parsed.download_status = item.GetInt32(keys::kOrigDownloadStatus);
      // One's own picture is read from the path it was sent from, anyone else's from the other
      // path key.
      parsed.content = item.GetStr(is_self ? keys::kSendOrigPath : keys::kOrigPath);
      parsed.url = item.GetStr(keys::kOrigUrl);
      parsed.uuid = item.GetStr(keys::kOrigId);
      break;
    // The item goes back with the type it was created with and no other field set.
    default:
      ORVANE_LOG(Failure) << "ChatConversation::UpdateMessage, unknown msg itm type " << type;
      break;
  }
  return parsed;
}

}  // namespace

// Goes by the item type alone, so a picture with an empty path counts too.
bool OVAIOMsg::HasPicture() const {
  return std::any_of(content.begin(), content.end(),
                     [](const OVAIOMsgItem& item) { return item.type == OVAIOMsgItem::kPicture; });
}

namespace chat_message {

OVAIOMsgPtr ParseMessage(const framework::Variant& message) {
  auto parsed = std::make_shared<OVAIOMsg>();
  parsed->chat_type = message.GetInt32(keys::kChatType);
  const int32_t msg_type = message.GetInt32(keys::kMsgType);
  parsed->msg_id = message.GetStr(keys::kMsgId);
  parsed->message_status = message.GetInt64(keys::kMessageStatus);
  // Only logged: the message is still parsed and returned with that id. Tips are exempt.
  if (msg_type != kTipMessage && parsed->msg_id == "null")
    ORVANE_LOG(Failure) << "ChatConversation::UpdateMessage, msg id null";

  switch (msg_type) {
    case kOrdinaryMessage:
      parsed->type = OVAIOMsg::kOrdinary;
      break;
    case kTipMessage:
      parsed->type = OVAIOMsg::kTip;
      break;
    case kPrivateMessage:
      parsed->type = OVAIOMsg::kPrivate;
      break;
    default:
      ORVANE_LOG(Failure) << "ChatConversation::UpdateMessage, unknown msg type " << msg_type;
      break;
  }

  parsed->server_time = message.GetInt64(keys::kMessageServerTime);
  parsed->format_time = util::Utf8ToUtf16(message.GetStr(keys::kMsgFormatTime));
  parsed->sender = util::Utf8ToUtf16(message.GetStr(keys::kMsgSender));
  parsed->is_self = message.GetBool(keys::kMsgIsSelf);

  // Depends on the type and is_self set above. A private message from someone else gets no
  // receiver or send-to label, only the private chat label below; an ordinary one gets them only
  // with the waiting room flag.
  const bool names_receiver =
      (parsed->type == OVAIOMsg::kPrivate && parsed->is_self) ||
      (parsed->type == OVAIOMsg::kOrdinary && message.GetBool(keys::kIsWaitingRoomMsg));
  if (names_receiver) {
    parsed->receiver = util::Utf8ToUtf16(message.GetStr(keys::kMsgReceiver));
    parsed->send_to_label = util::Utf8ToUtf16(message.GetStr(keys::kSendToLabel));
  }
  if (parsed->type == OVAIOMsg::kPrivate)
    parsed->private_chat_label = util::Utf8ToUtf16(message.GetStr(keys::kPrivateChatLabel));

  // A body that is not an array leaves the content empty, and the message is still returned.
  if (const framework::Variant& body = message[keys::kMsgContent]; body.IsArray()) {
    parsed->content.reserve(body.size());
    for (const framework::Variant& item : body.AsArray())
      parsed->content.push_back(ParseItem(item, parsed->is_self));
  }
  return parsed;
}

// A value that is not an array gives the same empty result as an empty list, without a log entry.
std::vector<OVAIOMsgPtr> ParseMessages(const framework::Variant& list) {
  std::vector<OVAIOMsgPtr> parsed;
  if (!list.IsArray()) return parsed;
  parsed.reserve(list.size());
  for (const framework::Variant& message : list.AsArray()) parsed.push_back(ParseMessage(message));
  return parsed;
}

}  // namespace chat_message
