#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "demo/core/signals.h"
#include "demo/meeting/member.h"

namespace demo {

// Who is in the meeting. Every operation serves the user and the others alike:
//
//   roster.SetMic(roster.me().id, true);
//   roster.SetHandRaised("member-2", true);
//
// An unknown id changes nothing. References and pointers last until the next change.
class Roster {
 public:
  // The user first, then the others as they came. Empty outside a meeting.
  const std::vector<Member>& members() const { return members_; }
  const Member* Find(std::string_view id) const;
  // A blank member outside a meeting.
  const Member& me() const;
  const Member* host() const;
  // Who spoke last, the user aside. Null while the user is alone.
  const Member* active_speaker() const { return Find(active_speaker_id_); }
  // Who speaks now, the user included.
  std::vector<Member> speakers() const;
  std::vector<Member> raised_hands() const;

  void Reset(std::vector<Member> members);
  void Add(Member member);
  void Remove(std::string id);

  // Turning the microphone on also connects the audio.
  void SetMic(std::string_view id, bool on);
  // Off, as a host turns it off.
  void MuteByHost(std::string_view id);
  // Through the computer, or not at all.
  void SetAudioConnected(std::string_view id, bool connected);
  // A phone call carries the member's audio from now on.
  void SetAudioByPhone(std::string_view id);
  void SetCamera(std::string_view id, bool on);
  void SetHandRaised(std::string_view id, bool raised);
  void SetReaction(std::string_view id, std::string emoji);
  void SetName(std::string_view id, std::string name);
  void SetNetworkQuality(std::string_view id, NetworkQuality quality);
  // A new host makes the old one an attendee.
  void SetRole(std::string_view id, Role role);
  // 0 for silence. Somebody who is muted stays silent.
  void SetSpeakingLevel(std::string_view id, int level);

  // After every change, speaking levels included.
  Signal<> changed;
  // Before `changed`, for those who follow one member.
  Signal<const Member&> member_changed;
  // Before `changed`, when somebody has come or gone.
  Signal<> membership_changed;
  // Before `changed`.
  Signal<> active_speaker_changed;

 private:
  void Change(std::string_view id, const std::function<void(Member&)>& change);
  void AnnounceMembership();

  std::vector<Member> members_;
  std::string active_speaker_id_;
};

}  // namespace demo
