#pragma once

#include <chrono>
#include <string>
#include <string_view>
#include <vector>

#include "demo/core/world.h"
#include "demo/meeting/meeting.h"
#include "demo/meeting/moderation.h"

namespace demo {

struct ChatMessage {
  std::string sender;    // A member's name.
  std::string receiver;  // Empty: everyone.
  std::string text;
  std::chrono::system_clock::time_point time;
  bool from_me = false;
};

// Whom the members may write to, as the host allows it.
enum class ChatPermission {
  kFree,       // Everyone, and anyone privately.
  kHostsOnly,  // Privately to the host and co-hosts only; they themselves write to anyone.
  kOff,        // Nobody but the host and co-hosts writes.
};

// The meeting's chat: what was written, by whom, to whom and when. An object of the world. The
// others' messages count as unread until the user opens the chat.
class Chat {
 public:
  // Another member writes to everyone.
  void Receive(std::string_view sender, std::string_view text);
  // The user writes to the receiver.
  void Send(std::string_view text);

  const std::vector<ChatMessage>& messages() const { return messages_; }

  // Only the host and the co-hosts change it. A receiver whom the new limit forbids becomes
  // everyone, or nobody while chat is off.
  CommandResult SetPermission(std::string_view by, ChatPermission permission);
  // Whether `from` may write to `to` (a member's id, or empty for everyone) now.
  bool MayWrite(std::string_view from, std::string_view to) const;

  Observable<ChatPermission> permission;
  // Whom the user writes to next: a member's id, or empty for everyone.
  Observable<std::string> receiver;

  Observable<int> unread;
  Signal<std::string_view, std::string_view> received;  // The sender and the text.
  Signal<const ChatMessage&> sent;                      // By the user.

 private:
  const ChatMessage& Add(ChatMessage message);

  std::vector<ChatMessage> messages_;
  Connection phase_connection_ = World::Get<Meeting>().phase_changed.Connect([this] {
    messages_.clear();
    unread.Set(0);
    permission.Set(ChatPermission::kFree);
    receiver.Set({});
  });
};

}  // namespace demo
