#include "demo/meeting/invitees.h"

#include "demo/meeting/member.h"

namespace demo {
namespace {

constexpr Invitee::Status kStatuses[] = {Invitee::Status::kCalling, Invitee::Status::kInvited,
                                         Invitee::Status::kDeclined};

}  // namespace

std::vector<Invitee> InviteesOf(const MeetingInfo& info) {
  if (info.colleagues == 0) return {};
  std::vector<Invitee> invitees;
  for (int i = 0; i < static_cast<int>(std::size(kStatuses)); ++i) {
    const Member colleague = MakeColleague(info.colleagues + i);
    invitees.push_back({.id = colleague.id, .name = colleague.name, .status = kStatuses[i]});
  }
  invitees.push_back(
      {.id = "contact-wang-fang", .name = "王芳", .status = Invitee::Status::kInvited});
  return invitees;
}

}  // namespace demo
