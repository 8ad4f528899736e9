/*
 * Keeps the invitation list in step with who comes and goes. A phase change refills or empties the
 * list, membership changes run FollowComings, and the moderation signals mark people as removed.
 * Status changes and cancellations emit changed only if they altered something, whereas Reset
 * emits it regardless.
 */
#include "demo/meeting/invitees.h"

#include <algorithm>
#include <iterator>
#include <utility>

#include "demo/core/world.h"
#include "demo/meeting/meeting.h"
#include "demo/meeting/moderation.h"

namespace demo {
namespace {

constexpr Invitee::Status kColleagueStatuses[] = {
    Invitee::Status::kCalling, Invitee::Status::kNoAnswer, Invitee::Status::kDeclined};

}  // namespace

Invitees::Invitees() {
  Meeting& meeting = World::Get<Meeting>();
  phase_connection_ = meeting.phase_changed.Connect([this, &meeting] {
    Reset(meeting.in_meeting() ? InviteesOf(meeting.info()) : std::vector<Invitee>{});
  });
  // This object may be made in the middle of a meeting, whose phase change it has missed. The list
  // is therefore filled here, and FollowComings below notes who is already in.
  if (meeting.in_meeting()) list_ = InviteesOf(meeting.info());
  membership_connection_ = meeting.roster.membership_changed.Connect([this] { FollowComings(); });
  Moderation& moderation = World::Get<Moderation>();
  const auto sent_away = [this](const std::string& id) {
    SetStatus(id, Invitee::Status::kRemoved);
  };
  removed_connection_ = moderation.removed.Connect(sent_away);
  dismissed_connection_ = moderation.dismissed.Connect(sent_away);
  FollowComings();
}

void Invitees::FollowComings() {
  const Meeting& meeting = World::Get<Meeting>();
  const auto& waiting = *meeting.waiting_members;
  for (const Invitee& invitee : list_) {
    const bool is_in = meeting.roster.Find(invitee.id) != nullptr;
    const bool knocks = std::ranges::find(waiting, invitee.id, &Member::id) != waiting.end();
    if (is_in) came_.insert(invitee.id);
    // Erasing the id makes each departure count once: an invitee who left and is called again
    // stays kCalling through later membership changes. Those who never came keep their status, and
    // somebody sent back to the waiting room is not yet gone.
    if (!is_in && !knocks && came_.erase(invitee.id) > 0) {
      SetStatus(invitee.id, Invitee::Status::kLeft);
    }
  }
}

const Invitee* Invitees::Find(std::string_view id) const {
  const auto found = std::ranges::find(list_, id, &Invitee::id);
  return found == list_.end() ? nullptr : &*found;
}

void Invitees::Reset(std::vector<Invitee> list) {
  list_ = std::move(list);
  // Comings noted for the old list would otherwise mark people in the new one as having left.
  came_.clear();
  FollowComings();
  changed.Emit();
}

void Invitees::Call(std::string_view id) { SetStatus(id, Invitee::Status::kCalling); }

void Invitees::SetStatus(std::string_view id, Invitee::Status status) {
  const auto found = std::ranges::find(list_, id, &Invitee::id);
  if (found == list_.end() || found->status == status) return;
  found->status = status;
  changed.Emit();
}

void Invitees::Cancel(std::string_view id) {
  if (std::erase_if(list_, [id](const Invitee& invitee) { return invitee.id == id; }) > 0) {
    changed.Emit();
  }
}

std::vector<Invitee> InviteesOf(const MeetingInfo& info) {
  if (info.colleagues == 0) return {};
  std::vector<Invitee> invitees;
  for (int i = 0; i < static_cast<int>(std::size(kColleagueStatuses)); ++i) {
    // MakeEverybody uses the indices below info.colleagues. With 5 colleagues in the meeting, 5, 6
    // and 7 are invited, as kCalling, kNoAnswer and kDeclined.
    const Member colleague = MakeColleague(info.colleagues + i);
    invitees.push_back(
        {.id = colleague.id, .name = colleague.name, .status = kColleagueStatuses[i]});
  }
  invitees.push_back(
      {.id = "contact-wang-fang", .name = "王芳", .status = Invitee::Status::kNoAnswer});
  return invitees;
}

}  // namespace demo
