#include "demo/chat/chat.h"

#include <utility>

namespace demo {

void Chat::Receive(std::string_view sender, std::string_view text) {
  Add({.sender = std::string(sender), .text = std::string(text)});
  unread.Set(*unread + 1);
  received.Emit(sender, text);
}

void Chat::Send(std::string_view text) {
  const ChatMessage& message = Add({.sender = World::Get<Meeting>().roster.me().name,
                                    .text = std::string(text),
                                    .from_me = true});
  sent.Emit(message);
}

const ChatMessage& Chat::Add(ChatMessage message) {
  message.time = std::chrono::system_clock::now();
  return messages_.emplace_back(std::move(message));
}

}  // namespace demo
