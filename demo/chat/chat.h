#pragma once

#include <chrono>
#include <string>
#include <string_view>
#include <vector>

#include "demo/core/world.h"
#include "demo/meeting/dock_state.h"
#include "demo/meeting/meeting.h"
#include "demo/meeting/moderation.h"

namespace demo {

// A picture of a message: where its file lies once it has come, and where it is fetched from.
struct ChatPicture {
  std::string path;
  std::string url;
  std::string id;
};

struct ChatMessage {
  enum class Status { kSent, kSending, kFailed };

  std::string id;        // Unique within the meeting.
  std::string sender;    // A member's name.
  std::string receiver;  // A member's name, for a private message; empty: everyone.
  std::string text;
  std::vector<ChatPicture> pictures;  // After the text.
  std::chrono::system_clock::time_point time;
  bool from_me = false;
  Status status = Status::kSent;
  double progress = 0;    // Of the pictures' upload, from 0 to 1, while it is sending.
  bool recalled = false;  // Taken back by the user: it has no text or pictures any more.
};

// Whom the members may write to, as the host allows it.
enum class ChatPermission {
  kFree,       // Everyone, and anyone privately.
  kHostsOnly,  // Privately to the host and co-hosts only; they themselves write to anyone.
  kOff,        // Nobody but the host and co-hosts writes.
};

// The meeting's chat: what was written, by whom, to whom and when. An object of the world. The
// others' messages count as unread while the chat panel is closed; opening it reads them.
class Chat {
 public:
  // Another member writes to everyone.
  void Receive(std::string_view sender, std::string_view text,
               std::vector<ChatPicture> pictures = {});
  // Another member writes to the user alone.
  void ReceivePrivately(std::string_view sender, std::string_view text);
  // Others have written these texts to everyone, all at once, as a long chat that was under way
  // before the user came: they arrive in one batch, and only the last is announced as received.
  struct Line {
    std::string sender;
    std::string text;
  };
  void ReceiveAll(std::vector<Line> lines);
  // The user writes to the receiver. Its id. Text is sent at once; a message with pictures is on
  // its way until Deliver or Fail. Nothing goes, and the id is empty, while the host's limit
  // forbids the user to write to the receiver.
  std::string Send(std::string_view text, std::vector<ChatPicture> pictures = {});
  void Deliver(std::string_view id);
  void Fail(std::string_view id);
  // So much of a sending message's pictures has gone.
  void SetProgress(std::string_view id, double progress);
  // A failed message of the user's, on its way again. False when there is none of this id.
  bool Resend(std::string_view id);
  // The user takes back a message of their own, which everyone then sees as recalled. False for
  // another's, or for none of this id.
  bool Recall(std::string_view id);
  // Takes a message out of the user's own list. False when there is none of this id.
  bool Delete(std::string_view id);

  const std::vector<ChatMessage>& messages() const { return messages_; }
  const ChatMessage* Find(std::string_view id) const;

  // Only the host and the co-hosts change it.
  CommandResult SetPermission(std::string_view by, ChatPermission permission);
  // Whether `from` may write to `to` (a member's id, or empty for everyone) now.
  bool MayWrite(std::string_view from, std::string_view to) const;
  // A receiver who has left, or whom the limit forbids, gives way to everyone, or to the host
  // while members may write to the hosts only, or to nobody while chat is off.
  void KeepReceiverAllowed();

  Observable<ChatPermission> permission;
  // Whom the user writes to next: a member's id, or empty for everyone.
  Observable<std::string> receiver;

  // Whether the key that the meeting's messages are kept with has come. Without it they cannot
  // be saved, and the chat panel says so until the user asks for it again.
  Observable<bool> key_ready{true};

  Observable<int> unread;
  // Whether new messages float over the meeting while the panel is closed. Folded away, they
  // do not, and the toolbar's Chat button tells of each instead.
  Observable<bool> bullets_unfolded{true};
  Signal<std::string_view, std::string_view> received;  // The sender and the text.
  Signal<const ChatMessage&> sent;                      // By the user, also again.
  Signal<const ChatMessage&> added;                     // Any message, as it comes.
  Signal<size_t> added_together;                        // So many of the last came at once.
  Signal<const ChatMessage&> status_changed;            // A send of the user's went or failed.
  Signal<const ChatMessage&> progressed;                // Its pictures went on uploading.
  Signal<const ChatMessage&> recalled;
  Signal<std::string_view> deleted;  // The id.
  // What the chat held as it starts afresh: at each change of the meeting's phase.
  Signal<const std::vector<ChatMessage>&> clearing;

 private:
  const ChatMessage& Add(ChatMessage message);
  ChatMessage& Append(ChatMessage message);
  void SetStatus(std::string_view id, ChatMessage::Status status);
  // Afresh for the meeting that begins, or for none.
  void Clear();

  std::vector<ChatMessage> messages_;
  int last_id_ = 0;
  Connection phase_connection_ = World::Get<Meeting>().phase_changed.Connect([this] { Clear(); });
  Connection dock_connection_ = World::Get<DockState>().changed.Connect([this] {
    if (World::Get<DockState>().is_open(DockState::Panel::kChat)) unread.Set(0);
  });
};

}  // namespace demo
