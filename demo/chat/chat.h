#pragma once

#include <chrono>
#include <string>
#include <string_view>
#include <vector>

#include "demo/core/world.h"
#include "demo/meeting/meeting.h"

namespace demo {

struct ChatMessage {
  std::string sender;    // A member's name.
  std::string receiver;  // Empty: everyone.
  std::string text;
  std::chrono::system_clock::time_point time;
  bool from_me = false;
};

// The meeting's chat: what was written, by whom, to whom and when. An object of the world. The
// others' messages count as unread until the user opens the chat.
class Chat {
 public:
  // Another member writes to everyone.
  void Receive(std::string_view sender, std::string_view text);
  // The user writes to everyone.
  void Send(std::string_view text);

  const std::vector<ChatMessage>& messages() const { return messages_; }

  Observable<int> unread;
  Signal<std::string_view, std::string_view> received;  // The sender and the text.
  Signal<const ChatMessage&> sent;                      // By the user.

 private:
  const ChatMessage& Add(ChatMessage message);

  std::vector<ChatMessage> messages_;
  Connection phase_connection_ = World::Get<Meeting>().phase_changed.Connect([this] {
    messages_.clear();
    unread.Set(0);
  });
};

}  // namespace demo
