#include "demo/chat/chat.h"

#include <algorithm>
#include <utility>

namespace demo {

void Chat::Receive(std::string_view sender, std::string_view text,
                   std::vector<ChatPicture> pictures) {
  Add({.sender = std::string(sender), .text = std::string(text), .pictures = std::move(pictures)});
  if (!World::Get<DockState>().is_open(DockState::Panel::kChat)) unread.Set(*unread + 1);
  received.Emit(sender, text);
}

std::string Chat::Send(std::string_view text, std::vector<ChatPicture> pictures) {
  const ChatMessage& message = Add({.sender = World::Get<Meeting>().roster.me().name,
                                    .text = std::string(text),
                                    .pictures = std::move(pictures),
                                    .from_me = true,
                                    .status = ChatMessage::Status::kSending});
  sent.Emit(message);
  return message.id;
}

void Chat::Deliver(std::string_view id) { SetStatus(id, ChatMessage::Status::kSent); }

void Chat::Fail(std::string_view id) { SetStatus(id, ChatMessage::Status::kFailed); }

bool Chat::Resend(std::string_view id) {
  const ChatMessage* const message = Find(id);
  if (!message || !message->from_me || message->status != ChatMessage::Status::kFailed) {
    return false;
  }
  SetStatus(id, ChatMessage::Status::kSending);
  sent.Emit(*Find(id));
  return true;
}

const ChatMessage* Chat::Find(std::string_view id) const {
  const auto found = std::ranges::find(messages_, id, &ChatMessage::id);
  return found == messages_.end() ? nullptr : &*found;
}

const ChatMessage& Chat::Add(ChatMessage message) {
  message.id = "msg-" + std::to_string(++last_id_);
  message.time = std::chrono::system_clock::now();
  const ChatMessage& added_message = messages_.emplace_back(std::move(message));
  added.Emit(added_message);
  return added_message;
}

void Chat::SetStatus(std::string_view id, ChatMessage::Status status) {
  const auto found = std::ranges::find(messages_, id, &ChatMessage::id);
  if (found == messages_.end() || found->status == status) return;
  found->status = status;
  status_changed.Emit(*found);
}

void Chat::Clear() {
  messages_.clear();
  unread.Set(0);
}

}  // namespace demo
