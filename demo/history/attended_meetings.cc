// Each meeting that the user leaves goes to the top of the history, as the server would record it.

#include <algorithm>
#include <chrono>
#include <ctime>
#include <optional>

#include "demo/core/world.h"
#include "demo/history/past_meetings.h"
#include "demo/meeting/meeting.h"

namespace demo {
namespace {

class AttendedMeetings {
 public:
  AttendedMeetings()
      : phase_connection_(meeting_.phase_changed.Connect([this] { OnPhaseChanged(); })),
        roster_connection_(meeting_.roster.changed.Connect([this] { NoteMembers(); })) {}

 private:
  void OnPhaseChanged() {
    // A stay in the waiting room, between two in the meeting, does not end it.
    if (meeting_.in_meeting() && !attending_) {
      attending_ = PastMeeting{.subject = meeting_.info().subject, .code = meeting_.info().code};
      attending_->begin = std::chrono::system_clock::to_time_t(meeting_.start_time());
    }
    if (meeting_.in_meeting()) return NoteMembers();
    if (meeting_.phase() != Meeting::Phase::kIdle || !attending_) return;
    attending_->end = std::max(attending_->begin, std::time(nullptr));
    if (attending_->creator.empty()) attending_->creator = attending_->members.front();
    World::Get<PastMeetings>().Add(*std::move(attending_));
    attending_.reset();
  }

  // Everybody who was there at some time, in the order they were first seen.
  void NoteMembers() {
    if (!attending_ || !meeting_.in_meeting()) return;
    for (const Member& member : meeting_.roster.members()) {
      if (member.is_host()) attending_->creator = member.name;
      if (std::ranges::find(attending_->members, member.name) == attending_->members.end()) {
        attending_->members.push_back(member.name);
      }
    }
  }

  Meeting& meeting_ = World::Get<Meeting>();
  std::optional<PastMeeting> attending_;
  Connection phase_connection_;
  Connection roster_connection_;
};

const ServiceRegistration<AttendedMeetings> kRegistration;

}  // namespace
}  // namespace demo
