#pragma once

#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "demo/core/signals.h"
#include "demo/meeting/meeting_directory.h"

namespace demo {

// Somebody whom the meeting invited and who has not come in.
struct Invitee {
  enum class Status { kCalling = 0, kDeclined = 1, kNoAnswer = 2, kRemoved = 3, kLeft = 4 };

  bool operator==(const Invitee&) const = default;

  std::string id;
  std::string name;
  Status status = Status::kCalling;
};

// The meeting's invitation list. An object of the world; an unknown id changes nothing. It starts
// afresh with each meeting, from InviteesOf. An invitee who came in and is gone again is listed as
// removed or as having left, whichever it was.
class Invitees {
 public:
  Invitees();

  const std::vector<Invitee>& list() const { return list_; }
  const Invitee* Find(std::string_view id) const;

  void Reset(std::vector<Invitee> list);
  // Rings the invitee again.
  void Call(std::string_view id);
  void SetStatus(std::string_view id, Invitee::Status status);
  // Takes back the invitation.
  void Cancel(std::string_view id);

  Signal<> changed;

 private:
  // Notes who has come, and marks those who came as having left once they are nowhere.
  void FollowComings();

  std::vector<Invitee> list_;
  std::set<std::string, std::less<>> came_;
  Connection phase_connection_;
  Connection membership_connection_;
  Connection removed_connection_;
  Connection dismissed_connection_;
};

// Whom the invitation of a meeting with others names beside them: the three colleagues who come
// next, as MeetingLife brings them, and a contact. The member list shows those who are not in the
// meeting. None for a meeting without others.
std::vector<Invitee> InviteesOf(const MeetingInfo& info);

}  // namespace demo
