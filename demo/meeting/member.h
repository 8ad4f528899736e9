#pragma once

#include <string>
#include <string_view>

namespace demo {

// What a member may do: a co-host manages the meeting beside its one host.
enum class Role { kAttendee, kCoHost, kHost };

// What the member list calls somebody.
enum class ShownRole { kHost, kCoHost, kMember, kGuest };

// The values of "network_display_state".
enum class NetworkQuality { kGreat = 1, kNormal = 2, kBad = 3, kDisconnected = 4 };

// Somebody in the meeting, or waiting to be let in.
struct Member {
  static constexpr int kMaxSpeakingLevel = 100;

  bool is_host() const { return role == Role::kHost; }
  // The host and the co-hosts.
  bool can_manage() const { return role != Role::kAttendee; }
  bool speaking() const { return speaking_level > 0; }
  ShownRole shown_role() const;

  // What the media engine knows this member's pictures by.
  std::string camera_stream_id() const;
  std::string screen_stream_id() const;

  bool operator==(const Member&) const = default;

  std::string id;
  std::string name;
  Role role = Role::kAttendee;
  bool guest = false;        // Came in without an account.
  bool internal = false;     // Of the company that holds the meeting.
  std::string organization;  // The department, or another company; empty for a guest.
  std::string remark;        // What the host noted beside the name, such as a part in the agenda.
  bool audio_connected = true;
  bool audio_by_phone = false;  // The audio comes by a phone call, not through the computer.
  bool mic_on = false;
  // A host turned the microphone off, and it has not been on since: the demo's people then wait
  // to be asked before they speak again.
  bool muted_by_host = false;
  bool camera_on = false;
  bool hand_raised = false;
  std::string reaction;    // The emoji that the member sent last, while it shows.
  int speaking_level = 0;  // 0 while silent, and always while the microphone is off.
  NetworkQuality network = NetworkQuality::kGreat;
};

// The name as a tile shows it: after the raised hand and the reaction of the moment.
std::string WithSigns(const Member& member, std::string name);

// The demo's people, the same in every meeting: 0 is Priya Raman, 1 Daniel Okafor, and so on
// without end. The id of the n-th is "member-n". Every eighth, from the fifth on, is a guest.
Member MakeColleague(int index);

}  // namespace demo
