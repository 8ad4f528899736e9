/*
 * Keeps the list of members, with the user at the front, and tells listeners what has changed. The
 * setters for one member all go through Change(), which applies the edit, keeps the rules that
 * hold between fields and emits the signals; joining, leaving and resetting go through
 * AnnounceMembership(). Both also keep the active speaker up to date, and both finish with
 * `changed`, when the new state is in place.
 */
#include "demo/meeting/roster.h"

#include <algorithm>
#include <iterator>
#include <utility>

namespace demo {

const Member* Roster::Find(std::string_view id) const {
  const auto found = std::ranges::find(members_, id, &Member::id);
  return found == members_.end() ? nullptr : &*found;
}

const Member& Roster::me() const {
  static const Member kNobody;
  return members_.empty() ? kNobody : members_.front();
}

const Member* Roster::host() const {
  const auto found = std::ranges::find_if(members_, &Member::is_host);
  return found == members_.end() ? nullptr : &*found;
}

std::vector<Member> Roster::speakers() const {
  std::vector<Member> found;
  std::ranges::copy_if(members_, std::back_inserter(found), &Member::speaking);
  return found;
}

std::vector<Member> Roster::raised_hands() const {
  std::vector<Member> found;
  std::ranges::copy_if(members_, std::back_inserter(found), &Member::hand_raised);
  return found;
}

void Roster::Reset(std::vector<Member> members) {
  members_ = std::move(members);
  active_speaker_id_.clear();
  AnnounceMembership();
}

void Roster::Add(Member member) {
  // The first member counts as the user, so nobody can be added before Reset() has put the user
  // in. An id that is already there is ignored.
  if (members_.empty() || Find(member.id)) return;
  members_.push_back(std::move(member));
  AnnounceMembership();
}

// The id is taken by value because erasing moves members about, and a reference to the id of one
// of them would change during the search.
void Roster::Remove(std::string id) {
  if (id == me().id) return;
  if (std::erase_if(members_, [&](const Member& member) { return member.id == id; })) {
    AnnounceMembership();
  }
}

void Roster::SetMic(std::string_view id, bool on) {
  Change(id, [on](Member& member) {
    member.mic_on = on;
    member.audio_connected |= on;
    // Turning the microphone on clears the host's mute; turning it off leaves that mark as it was.
    member.muted_by_host &= !on;
  });
}

void Roster::MuteByHost(std::string_view id) {
  Change(id, [](Member& member) {
    member.mic_on = false;
    member.muted_by_host = true;
  });
}

void Roster::SetAudioConnected(std::string_view id, bool connected) {
  Change(id, [connected](Member& member) {
    member.audio_connected = connected;
    member.audio_by_phone = false;
    member.mic_on &= connected;
  });
}

void Roster::SetAudioByPhone(std::string_view id) {
  Change(id, [](Member& member) {
    member.audio_connected = true;
    member.audio_by_phone = true;
  });
}

void Roster::SetCamera(std::string_view id, bool on) {
  Change(id, [on](Member& member) { member.camera_on = on; });
}

void Roster::SetHandRaised(std::string_view id, bool raised) {
  Change(id, [raised](Member& member) { member.hand_raised = raised; });
}

void Roster::SetReaction(std::string_view id, std::string emoji) {
  Change(id, [&emoji](Member& member) { member.reaction = std::move(emoji); });
}

void Roster::SetName(std::string_view id, std::string name) {
  Change(id, [&name](Member& member) { member.name = std::move(name); });
}

void Roster::SetNetworkQuality(std::string_view id, NetworkQuality quality) {
  Change(id, [quality](Member& member) { member.network = quality; });
}

void Roster::SetRole(std::string_view id, Role role) {
  const Member* old_host = host();
  // The old host steps down first, so listeners may briefly see no host but never two. Checking
  // that the new one exists keeps an unknown id from costing the meeting its host.
  if (role == Role::kHost && Find(id) && old_host && old_host->id != id) {
    Change(old_host->id, [](Member& member) { member.role = Role::kAttendee; });
  }
  Change(id, [role](Member& member) { member.role = role; });
}

void Roster::SetSpeakingLevel(std::string_view id, int level) {
  Change(id, [level](Member& member) {
    member.speaking_level = std::clamp(level, 0, Member::kMaxSpeakingLevel);
  });
}

void Roster::Change(std::string_view id, const std::function<void(Member&)>& change) {
  const auto found = std::ranges::find(members_, id, &Member::id);
  if (found == members_.end()) return;

  // Listeners get a copy, because one of them may change the roster in its turn.
  Member member = *found;
  change(member);
  // Applied after every edit, so a level of 3 set on a muted member becomes 0 again, and if
  // nothing else differs no signal goes out.
  if (!member.mic_on) member.speaking_level = 0;
  if (member == *found) return;

  // Worked out before the stored member is overwritten, since it compares the old level with the
  // new. Only a rising level takes the floor, and never the user's own.
  const bool takes_floor = member.speaking_level > found->speaking_level && member.id != me().id &&
                           member.id != active_speaker_id_;
  *found = member;
  if (takes_floor) active_speaker_id_ = member.id;
  // From here on only the copy is used: a listener that adds or removes members can leave `found`
  // dangling.
  member_changed.Emit(member);
  if (takes_floor) active_speaker_changed.Emit();
  changed.Emit();
}

void Roster::AnnounceMembership() {
  const bool needs_speaker = !active_speaker();
  // When the active speaker has left or none was set, the first member after the user takes the
  // place, or nobody if the user is alone.
  if (needs_speaker) active_speaker_id_ = members_.size() > 1 ? members_[1].id : std::string();
  membership_changed.Emit();
  if (needs_speaker) active_speaker_changed.Emit();
  changed.Emit();
}

}  // namespace demo
