#include "demo/chat/chat.h"

#include <utility>

namespace demo {

void Chat::Receive(std::string_view sender, std::string_view text) {
  Add({.sender = std::string(sender), .text = std::string(text)});
  unread.Set(*unread + 1);
  received.Emit(sender, text);
}

void Chat::Send(std::string_view text) {
  const Roster& roster = World::Get<Meeting>().roster;
  const Member* receiver_member = roster.Find(*receiver);
  const ChatMessage& message = Add({.sender = roster.me().name,
                                    .receiver = receiver_member ? receiver_member->name : "",
                                    .text = std::string(text),
                                    .from_me = true});
  sent.Emit(message);
}

CommandResult Chat::SetPermission(std::string_view by, ChatPermission limit) {
  const Roster& roster = World::Get<Meeting>().roster;
  const Member* giver = roster.Find(by);
  if (!giver) return CommandResult::kNotInMeeting;
  if (!giver->can_manage()) return CommandResult::kNotAllowed;
  permission.Set(limit);
  if (!MayWrite(roster.me().id, *receiver)) receiver.Set({});
  return CommandResult::kDone;
}

bool Chat::MayWrite(std::string_view from, std::string_view to) const {
  const Roster& roster = World::Get<Meeting>().roster;
  const Member* writer = roster.Find(from);
  if (!writer) return false;
  if (writer->can_manage() || *permission == ChatPermission::kFree) return true;
  if (*permission == ChatPermission::kOff || to.empty()) return false;
  const Member* reader = roster.Find(to);
  return reader && reader->can_manage();
}

const ChatMessage& Chat::Add(ChatMessage message) {
  message.time = std::chrono::system_clock::now();
  return messages_.emplace_back(std::move(message));
}

}  // namespace demo
