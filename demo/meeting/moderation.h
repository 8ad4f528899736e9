#pragma once

#include <cstddef>
#include <string>
#include <string_view>

#include "demo/core/signals.h"
#include "demo/core/world.h"
#include "demo/meeting/meeting.h"

namespace demo {

enum class CommandResult {
  kDone,
  kNotInMeeting,     // The one who asks is not, or not yet, in the meeting.
  kNotAllowed,       // Their role does not let them; a co-host, for one, may not act on the host.
  kUnknownMember,    // Nobody of that id is there, in the meeting or its waiting room.
  kNotOnThemselves,  // Nobody removes, promotes or hands the meeting to themselves.
  kNoAudio,          // Who has not connected audio cannot be unmuted.
  kEmptyName,
  kNameTooLong,
};

// What to tell the user about a refusal.
std::string DescribeRefusal(CommandResult result);

// The commands that a host or co-host gives about the others, as a server carries them out: each
// one is checked against the rights of who gives it, and changes the meeting's own objects, so that
// the tiles, the lists, the counts and the badges agree. The user gives them with their own id:
//
//   moderation.Mute(meeting.roster.me().id, "member-2");
//
// Muting, unmuting and renaming oneself needs no role. A command that finds things as it would
// leave them is done all the same. An object of the world.
class Moderation {
 public:
  // In characters, as the join window takes a name.
  static constexpr size_t kMaxNameLength = 20;

  CommandResult Mute(std::string_view by, std::string_view member_id);
  // A member of no role may unmute themselves only while the meeting allows it. The demo's people
  // agree at once when a host asks them to speak.
  CommandResult Unmute(std::string_view by, std::string_view member_id);
  // Everybody whom the caller may act on, but the caller; and whether they may unmute themselves.
  CommandResult MuteAll(std::string_view by, bool members_may_unmute);
  CommandResult UnmuteAll(std::string_view by);
  // Blanks around the name do not count.
  CommandResult Rename(std::string_view by, std::string_view member_id, std::string_view name);
  // Only the host hands the meeting over, and is then a member of no role.
  CommandResult MakeHost(std::string_view by, std::string_view member_id);
  // Only the host names and unnames co-hosts.
  CommandResult MakeCoHost(std::string_view by, std::string_view member_id);
  CommandResult WithdrawCoHost(std::string_view by, std::string_view member_id);
  // Removing the user ends the meeting for them.
  CommandResult Remove(std::string_view by, std::string_view member_id);
  // The id of another member whom a host or co-host has removed, once they have gone.
  Signal<const std::string&> removed;
  // No one new comes in while it is locked.
  CommandResult Lock(std::string_view by, bool locked);
  // Whether everybody may come in, or only the company's own people.
  CommandResult LimitJoining(std::string_view by, bool internal_only);
  // Whether those who arrive wait until they are let in.
  CommandResult SetWaitingRoom(std::string_view by, bool on);

  // The waiting room. Whom the host lets in joins the meeting.
  CommandResult Admit(std::string_view by, std::string_view member_id);
  CommandResult AdmitAll(std::string_view by);
  CommandResult Dismiss(std::string_view by, std::string_view member_id);
  CommandResult DismissAll(std::string_view by);
  // The id of somebody whom a host or co-host has sent away from the waiting room.
  Signal<const std::string&> dismissed;

 private:
  // Whether a command may go ahead, and whom it concerns.
  struct Permit {
    explicit operator bool() const { return result == CommandResult::kDone; }

    CommandResult result = CommandResult::kDone;
    const Member* giver = nullptr;
    const Member* member = nullptr;  // Last only until the roster changes.
  };

  // The caller is in the meeting.
  Permit Present(std::string_view by) const;
  // The caller is a host or co-host.
  Permit Managing(std::string_view by) const;
  // The caller manages the member and may act on them.
  Permit Acting(std::string_view by, std::string_view member_id) const;
  // The same, or the caller is the member.
  Permit ActingOrOwn(std::string_view by, std::string_view member_id) const;
  // The caller is the host and the member somebody else.
  Permit HostActing(std::string_view by, std::string_view member_id) const;
  Permit Waiting(std::string_view by, std::string_view member_id) const;

  Meeting& meeting_ = World::Get<Meeting>();
};

// Whether a host or co-host may act on the member: a co-host not on the host.
bool MayActOn(const Member& manager, const Member& member);

}  // namespace demo
