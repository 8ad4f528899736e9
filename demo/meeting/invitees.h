#pragma once

#include <string>
#include <vector>

#include "demo/meeting/meeting_directory.h"

namespace demo {

// Somebody whom the meeting's invitation names, as the member list shows them until they come.
struct Invitee {
  enum class Status { kInvited, kCalling, kDeclined };

  bool operator==(const Invitee&) const = default;

  std::string id;  // The id that they have once they come in: "member-n" for a colleague.
  std::string name;
  Status status = Status::kInvited;
};

// Whom the invitation of a meeting with others names beside them: the three colleagues who come
// next, as MeetingLife brings them, and a contact who has not answered. The member list shows
// those who are not in the meeting yet. None for a meeting without others.
std::vector<Invitee> InviteesOf(const MeetingInfo& info);

}  // namespace demo
