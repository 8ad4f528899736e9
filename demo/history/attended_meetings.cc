// Each meeting that the user leaves goes to the top of the history, as the server would record it.
// One that its host ended for everybody is over: in the history and in the calendar. What was said
// in it stays with it, for its chat record.

#include <algorithm>
#include <chrono>
#include <ctime>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "demo/chat/chat.h"
#include "demo/core/world.h"
#include "demo/history/past_meetings.h"
#include "demo/home/calendar.h"
#include "demo/meeting/meeting.h"
#include "demo/meeting/moderation.h"

namespace demo {
namespace {

class AttendedMeetings {
 public:
  AttendedMeetings()
      : phase_connection_(meeting_.phase_changed.Connect([this] { OnPhaseChanged(); })),
        roster_connection_(meeting_.roster.changed.Connect([this] { NoteMembers(); })),
        removal_connection_(World::Get<Moderation>().removed.Connect(
            [this](const std::string& id) { std::erase(attendees_, id); })),
        chat_connection_(World::Get<Chat>().clearing.Connect(
            [this](const std::vector<ChatMessage>& messages) { NoteChat(messages); })) {}

 private:
  void OnPhaseChanged() {
    // A stay in the waiting room, between two in the meeting, does not end it.
    if (meeting_.in_meeting() && !attending_) {
      const std::string& code = meeting_.info().code;
      attending_ = PastMeeting{.subject = meeting_.info().subject,
                               .code = code,
                               .recurring = World::Get<Calendar>().IsRecurring(code),
                               .chat = std::vector<ChatMessage>()};
      attending_->begin = std::chrono::system_clock::to_time_t(meeting_.start_time());
    }
    if (meeting_.in_meeting()) return NoteMembers();
    if (meeting_.phase() != Meeting::Phase::kIdle || !attending_) return;
    // The chat may not have started afresh yet.
    NoteChat(World::Get<Chat>().messages());
    attending_->end = std::max(attending_->begin, std::time(nullptr));
    for (const ChatMessage& message : *attending_->chat) {
      attending_->end =
          std::max(attending_->end, std::chrono::system_clock::to_time_t(message.time));
    }
    for (const std::string& id : attendees_) attending_->members.push_back(names_[id]);
    if (attending_->creator.empty()) attending_->creator = attending_->members.front();
    PastMeetings& history = World::Get<PastMeetings>();
    const Meeting::Ending ending = meeting_.ending();
    if (ending == Meeting::Ending::kEndedByMe || ending == Meeting::Ending::kEndedByHost) {
      history.End(attending_->code);
      World::Get<Calendar>().EndMeeting(attending_->code, attending_->end);
      attending_->ended = true;
    }
    history.Add(*std::move(attending_));
    attending_.reset();
    attendees_.clear();
    names_.clear();
  }

  // Everybody who was there at some time, in the order they were first seen and by the name they
  // had last, but those whom a host removed.
  void NoteMembers() {
    if (!attending_ || !meeting_.in_meeting()) return;
    for (const Member& member : meeting_.roster.members()) {
      if (member.is_host()) attending_->creator = member.name;
      if (std::ranges::find(attendees_, member.id) == attendees_.end()) {
        attendees_.push_back(member.id);
      }
      names_[member.id] = member.name;
    }
  }

  // What was said, once each: a stay in the waiting room starts the chat afresh too. A message that
  // never went is no part of it.
  void NoteChat(const std::vector<ChatMessage>& messages) {
    if (!attending_) return;
    std::vector<ChatMessage>& said = *attending_->chat;
    for (const ChatMessage& message : messages) {
      if (message.status != ChatMessage::Status::kSent) continue;
      if (std::ranges::find(said, message.id, &ChatMessage::id) == said.end())
        said.push_back(message);
    }
  }

  Meeting& meeting_ = World::Get<Meeting>();
  std::optional<PastMeeting> attending_;
  std::vector<std::string> attendees_;  // Ids.
  std::map<std::string, std::string> names_;
  Connection phase_connection_;
  Connection roster_connection_;
  Connection removal_connection_;
  Connection chat_connection_;
};

const ServiceRegistration<AttendedMeetings> kRegistration;

}  // namespace
}  // namespace demo
