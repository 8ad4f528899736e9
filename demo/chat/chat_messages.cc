/*
 * Turns chat messages into the Variant objects that the message list takes. DescribeMessage builds
 * one object: AppendText splits the text into items, the pictures follow in the same content
 * array, and StatusOf supplies the send state. MessageBatch wraps a list with the kind of update
 * it stands for. Nothing here keeps state, so a message is described afresh at each call.
 */
#include "demo/chat/chat_messages.h"

#include <algorithm>
#include <string>
#include <string_view>
#include <utility>

#include "demo/core/text.h"

namespace demo {

using framework::Variant;
using namespace contract::chat_panel;

namespace {

int StatusOf(const ChatMessage& message) {
  // These numbers differ from the enum's own, where kSent is 0, so a cast would not do.
  switch (message.status) {
    case ChatMessage::Status::kSending:
      return 1;
    case ChatMessage::Status::kSent:
      return 2;
    case ChatMessage::Status::kFailed:
      return 3;
  }
  return 2;
}

// As the meeting's service marks them: a word with a scheme, or one that starts with "www.", is a
// link, whatever it leads to; the list decides what it opens.
bool LooksLikeLink(std::string_view word) {
  return word.find("://") != std::string_view::npos || word.starts_with("mailto:") ||
         word.starts_with("www.");
}

// The text in runs of text and of links, in their order.
void AppendText(Variant& content, std::string_view text) {
  std::string run;
  const auto flush = [&](ItemType type, std::string piece) {
    // A text that starts or ends with a link leaves an empty run there, which adds no item.
    if (piece.empty()) return;
    content.Append(
        Variant::Object({{kItemType, static_cast<int>(type)}, {kItemContent, std::move(piece)}}));
  };
  size_t at = 0;
  while (at < text.size()) {
    const size_t end = std::min(text.find_first_of(" \t\r\n", at), text.size());
    const std::string_view word = text.substr(at, end - at);
    if (LooksLikeLink(word)) {
      // The text gathered so far must go out before the link to keep the order; the exchange
      // empties run for what follows.
      flush(ItemType::kText, std::exchange(run, {}));
      flush(ItemType::kLink, std::string(word));
    } else {
      run += word;
    }
    // The blank is kept even after a link, where it opens the next text run, so the items joined
    // give back the whole text.
    if (end < text.size()) run += text[end];
    at = end + 1;
  }
  flush(ItemType::kText, std::move(run));
}

}  // namespace

Variant DescribeMessage(const ChatMessage& message) {
  // The tip carries neither sender nor status, and its wording takes the place of the content.
  if (message.recalled) {
    return Variant::Object(
        {{kMsgId, message.id},
         {kMsgType, static_cast<int>(MsgType::kTip)},
         {kChatType, static_cast<int>(MsgType::kOrdinary)},
         {kMsgIsSelf, true},
         {kMsgContent,
          Variant::Array({Variant::Object({{kItemType, static_cast<int>(ItemType::kText)},
                                           {kItemContent, Text("IDS_DEMO_CHAT_RECALLED")}})})}});
  }
  auto content = Variant::Array();
  AppendText(content, message.text);
  for (const ChatPicture& picture : message.pictures) {
    content.Append(Variant::Object({{kItemType, static_cast<int>(ItemType::kPicture)},
                                    {message.from_me ? kSendOrigPath : kOrigPath, picture.path},
                                    {kOrigUrl, picture.url},
                                    {kOrigId, picture.id},
                                    {kOrigDownloadStatus, 0}}));
  }
  const MsgType type = message.receiver.empty() ? MsgType::kOrdinary : MsgType::kPrivate;
  Variant described = Variant::Object({{kMsgId, message.id},
                                       {kMsgType, static_cast<int>(type)},
                                       {kChatType, static_cast<int>(type)},
                                       {kMessageStatus, StatusOf(message)},
                                       {kMsgSender, message.sender},
                                       {kMsgIsSelf, message.from_me},
                                       {kMsgContent, std::move(content)}});
  // "You to Priya (private)", or "Priya (private)" when it came to the user.
  if (type == MsgType::kPrivate) {
    // Only a private message has these three keys.
    described.Set(kMsgReceiver, message.receiver);
    described.Set(kSendToLabel, Text("IDS_DEMO_CHAT_SEND_TO"));
    described.Set(kPrivateChatLabel, Text("IDS_DEMO_CHAT_PRIVATE_LABEL"));
  }
  return described;
}

Variant MessageBatch(UpdateType type, Variant list) {
  return Variant::Object({{kMsgList, std::move(list)}, {kUpdateType, static_cast<int>(type)}});
}

}  // namespace demo
