/*
 * Keeps the chat's messages in one vector and reports each change by a signal. What is sent or
 * received passes through Append, which gives it an id and a time; later changes find the message
 * by that id. The permission and the roster decide who may write to whom, and KeepReceiverAllowed
 * moves the chosen receiver when they rule it out. Signals and Find hand out references into the
 * vector, which hold only until it grows or loses an entry.
 */
#include "demo/chat/chat.h"

#include <algorithm>
#include <utility>

namespace demo {
namespace {

// Text goes at once; pictures are on their way until they are uploaded.
ChatMessage::Status SentStatus(const std::vector<ChatPicture>& pictures) {
  return pictures.empty() ? ChatMessage::Status::kSent : ChatMessage::Status::kSending;
}

}  // namespace

void Chat::Receive(std::string_view sender, std::string_view text,
                   std::vector<ChatPicture> pictures) {
  Add({.sender = std::string(sender), .text = std::string(text), .pictures = std::move(pictures)});
  // Counted before received goes out, so its listeners see the new number.
  if (!World::Get<DockState>().is_open(DockState::Panel::kChat)) unread.Set(*unread + 1);
  received.Emit(sender, text);
}

void Chat::ReceivePrivately(std::string_view sender, std::string_view text) {
  // A receiver marks the message as private, here with the user's own name; a message to everybody
  // has none.
  Add({.sender = std::string(sender),
       .receiver = World::Get<Meeting>().roster.me().name,
       .text = std::string(text)});
  if (!World::Get<DockState>().is_open(DockState::Panel::kChat)) unread.Set(*unread + 1);
  received.Emit(sender, text);
}

void Chat::ReceiveAll(std::vector<Line> lines) {
  if (lines.empty()) return;
  messages_.reserve(messages_.size() + lines.size());
  for (Line& line : lines) {
    Append({.sender = std::move(line.sender), .text = std::move(line.text)});
  }
  // One signal covers the batch, where Receive emits added for each message. The strings have been
  // moved out of the lines, but the vector keeps its size, so the counts here and below are right.
  added_together.Emit(lines.size());
  if (!World::Get<DockState>().is_open(DockState::Panel::kChat)) {
    unread.Set(*unread + static_cast<int>(lines.size()));
  }
  const ChatMessage& last = messages_.back();
  received.Emit(last.sender, last.text);
}

std::string Chat::Send(std::string_view text, std::vector<ChatPicture> pictures) {
  const Roster& roster = World::Get<Meeting>().roster;
  // The empty id tells the caller that nothing was sent.
  if (!MayWrite(roster.me().id, *receiver)) return {};
  const Member* receiver_member = roster.Find(*receiver);
  const ChatMessage::Status status = SentStatus(pictures);
  const ChatMessage& message = Add({.sender = roster.me().name,
                                    .receiver = receiver_member ? receiver_member->name : "",
                                    .text = std::string(text),
                                    .pictures = std::move(pictures),
                                    .from_me = true,
                                    .status = status});
  sent.Emit(message);
  return message.id;
}

void Chat::Deliver(std::string_view id) { SetStatus(id, ChatMessage::Status::kSent); }

void Chat::Fail(std::string_view id) { SetStatus(id, ChatMessage::Status::kFailed); }

void Chat::SetProgress(std::string_view id, double progress) {
  const auto found = std::ranges::find(messages_, id, &ChatMessage::id);
  // Reports that come in after the message was delivered, failed or recalled are dropped.
  if (found == messages_.end() || found->status != ChatMessage::Status::kSending) return;
  found->progress = std::clamp(progress, 0.0, 1.0);
  progressed.Emit(*found);
}

bool Chat::Resend(std::string_view id) {
  const ChatMessage* const message = Find(id);
  if (!message || !message->from_me || message->status != ChatMessage::Status::kFailed) {
    return false;
  }
  const auto found = std::ranges::find(messages_, id, &ChatMessage::id);
  found->progress = 0;
  // Text alone goes straight to kSent, while pictures go back to kSending from zero progress.
  // Listeners hear of the new status first and then get sent, as for a new message.
  SetStatus(id, SentStatus(found->pictures));
  sent.Emit(*found);
  return true;
}

bool Chat::Recall(std::string_view id) {
  const auto found = std::ranges::find(messages_, id, &ChatMessage::id);
  if (found == messages_.end() || !found->from_me || found->recalled) return false;
  found->recalled = true;
  found->text.clear();
  found->pictures.clear();
  // A recalled message stays in the list as an empty entry. As kSent it can't be resent and takes
  // no more progress, even if it had failed or was still on its way.
  found->status = ChatMessage::Status::kSent;
  recalled.Emit(*found);
  return true;
}

bool Chat::Delete(std::string_view id) {
  const auto found = std::ranges::find(messages_, id, &ChatMessage::id);
  if (found == messages_.end()) return false;
  // Copied first because the erase destroys the message's own id, which the argument may be a view
  // of.
  const std::string gone = found->id;
  messages_.erase(found);
  deleted.Emit(gone);
  return true;
}

const ChatMessage* Chat::Find(std::string_view id) const {
  const auto found = std::ranges::find(messages_, id, &ChatMessage::id);
  return found == messages_.end() ? nullptr : &*found;
}

CommandResult Chat::SetPermission(std::string_view by, ChatPermission limit) {
  const Roster& roster = World::Get<Meeting>().roster;
  const Member* giver = roster.Find(by);
  if (!giver) return CommandResult::kNotInMeeting;
  if (!giver->can_manage()) return CommandResult::kNotAllowed;
  permission.Set(limit);
  // The new limit may rule out the receiver chosen under the old one.
  KeepReceiverAllowed();
  return CommandResult::kDone;
}

void Chat::KeepReceiverAllowed() {
  const Roster& roster = World::Get<Meeting>().roster;
  const std::string& me = roster.me().id;
  // The choice stays if it is still allowed. Otherwise everybody comes first, then the host, and
  // if neither is allowed the receiver is empty, though Send will refuse it. A member who may
  // write only to managers and had chosen another member thus ends up with the host, if the host
  // can manage.
  if ((receiver->empty() || roster.Find(*receiver)) && MayWrite(me, *receiver)) return;
  if (MayWrite(me, {})) return receiver.Set({});
  const Member* host = roster.host();
  receiver.Set(host && MayWrite(me, host->id) ? host->id : std::string());
}

bool Chat::MayWrite(std::string_view from, std::string_view to) const {
  const Roster& roster = World::Get<Meeting>().roster;
  const Member* writer = roster.Find(from);
  if (!writer) return false;
  if (writer->can_manage() || *permission == ChatPermission::kFree) return true;
  // An empty `to` means everybody. Past this line the limit is neither free nor off, and a member
  // may write only to one person who can manage.
  if (*permission == ChatPermission::kOff || to.empty()) return false;
  const Member* reader = roster.Find(to);
  return reader && reader->can_manage();
}

const ChatMessage& Chat::Add(ChatMessage message) {
  const ChatMessage& added_message = Append(std::move(message));
  added.Emit(added_message);
  return added_message;
}

ChatMessage& Chat::Append(ChatMessage message) {
  // The counter isn't reset by Clear or Delete, so an id is not given out twice: after msg-3 is
  // deleted, the next is msg-4.
  message.id = "msg-" + std::to_string(++last_id_);
  message.time = std::chrono::system_clock::now();
  return messages_.emplace_back(std::move(message));
}

void Chat::SetStatus(std::string_view id, ChatMessage::Status status) {
  const auto found = std::ranges::find(messages_, id, &ChatMessage::id);
  // An unchanged status emits nothing, so delivering a message twice is reported once.
  if (found == messages_.end() || found->status == status) return;
  found->status = status;
  status_changed.Emit(*found);
}

void Chat::Clear() {
  // Sent before the erase, while listeners can still read the messages.
  if (!messages_.empty()) clearing.Emit(messages_);
  messages_.clear();
  unread.Set(0);
  permission.Set(ChatPermission::kFree);
  receiver.Set({});
  bullets_unfolded.Set(true);
  const Meeting& meeting = World::Get<Meeting>();
  key_ready.Set(!meeting.in_meeting() || !meeting.info().chat_key_fails);
}

}  // namespace demo
