/*
 * Carries out what one member does to others or to the meeting, each command in the name of the
 * member given as `by`. A command first gets a Permit from one of the checks at the end, and on a
 * refusal returns its result with nothing changed. The checks build on each other: Present, then
 * Managing, then Acting, which HostActing and ActingOrOwn narrow or widen, while Waiting looks
 * among those not yet let in. The giver and member in a permit are pointers from the roster, so
 * commands read them before they change it.
 */
#include "demo/meeting/moderation.h"

#include <algorithm>
#include <vector>

#include "demo/core/text.h"

namespace demo {
namespace {

constexpr std::string_view kBlanks = " \t\r\n";

std::string_view Trimmed(std::string_view text) {
  // The result is a view into the argument, so it must not outlive it. Text of blanks alone gives
  // an empty view; otherwise the search from the end is sure to find something.
  const size_t first = text.find_first_not_of(kBlanks);
  if (first == std::string_view::npos) return {};
  return text.substr(first, text.find_last_not_of(kBlanks) - first + 1);
}

// UTF-8: every byte but the continuation bytes begins a character.
size_t CountCharacters(std::string_view text) {
  // "é" takes two bytes, 0xC3 and 0xA9; the second is a continuation byte, so it counts as one. An
  // emoji built of several code points counts as several.
  return std::ranges::count_if(text, [](char byte) { return (byte & 0xC0) != 0x80; });
}

// The ids of all but one, since a command changes the list that it goes through.
std::vector<std::string> OthersOf(const std::vector<Member>& members, std::string_view id) {
  std::vector<std::string> ids;
  for (const Member& member : members) {
    if (member.id != id) ids.push_back(member.id);
  }
  return ids;
}

}  // namespace

// Success has nothing to explain and gives an empty text.
std::string DescribeRefusal(CommandResult result) {
  switch (result) {
    case CommandResult::kNotInMeeting:
      return Text("IDS_DEMO_REFUSED_NOT_IN_MEETING");
    case CommandResult::kNotAllowed:
      return Text("IDS_DEMO_REFUSED_NOT_ALLOWED");
    case CommandResult::kUnknownMember:
      return Text("IDS_DEMO_REFUSED_UNKNOWN_MEMBER");
    case CommandResult::kNotOnThemselves:
      return Text("IDS_DEMO_REFUSED_THEMSELVES");
    case CommandResult::kNoAudio:
      return Text("IDS_DEMO_REFUSED_NO_AUDIO");
    case CommandResult::kEmptyName:
      return Text("IDS_DEMO_REFUSED_EMPTY_NAME");
    case CommandResult::kNameTooLong:
      // The text names the same limit that Rename checks.
      return Text("IDS_DEMO_REFUSED_LONG_NAME", {std::to_string(Moderation::kMaxNameLength)});
    case CommandResult::kDone:
      break;
  }
  return {};
}

bool MayActOn(const Member& manager, const Member& member) {
  // The host may act on everyone, themselves included; a co-host on everyone but the host, other
  // co-hosts included; an attendee on nobody.
  return manager.is_host() || (manager.can_manage() && !member.is_host());
}

CommandResult Moderation::Mute(std::string_view by, std::string_view member_id) {
  const Permit permit = ActingOrOwn(by, member_id);
  if (!permit) return permit.result;
  // Only muting by somebody else goes through MuteByHost, so that it can be told from members
  // muting themselves.
  if (by == member_id) {
    meeting_.roster.SetMic(member_id, false);
  } else {
    meeting_.roster.MuteByHost(member_id);
  }
  return permit.result;
}

CommandResult Moderation::Unmute(std::string_view by, std::string_view member_id) {
  const Permit permit = ActingOrOwn(by, member_id);
  if (!permit) return permit.result;
  // The ban on unmuting binds attendees alone; the host and co-hosts may still turn their own
  // microphones on.
  if (by == member_id && !permit.giver->can_manage() && !meeting_.security->attendees_may_unmute) {
    return CommandResult::kNotAllowed;
  }
  // Nobody can switch on the microphone of a member whose audio is not connected.
  if (by != member_id && !permit.member->audio_connected) return CommandResult::kNoAudio;
  meeting_.roster.SetMic(member_id, true);
  return CommandResult::kDone;
}

CommandResult Moderation::MuteAll(std::string_view by, bool members_may_unmute) {
  const Permit permit = Managing(by);
  if (!permit) return permit.result;
  // The rule is set before anyone is muted, so that code reacting to a muting finds the new rule
  // in place.
  meeting_.security.Set(&Security::attendees_may_unmute, members_may_unmute);
  for (const std::string& id : OthersOf(meeting_.roster.members(), by)) {
    // Checked again for each member: when a co-host gives the command, the host is skipped, and so
    // is anyone who has left since the ids were gathered.
    if (Acting(by, id)) meeting_.roster.MuteByHost(id);
  }
  return CommandResult::kDone;
}

CommandResult Moderation::UnmuteAll(std::string_view by) {
  const Permit permit = Managing(by);
  if (!permit) return permit.result;
  for (const std::string& id : OthersOf(meeting_.roster.members(), by)) {
    const Permit on_member = Acting(by, id);
    // Members without audio, or on whom the giver may not act, are passed over, and the command
    // still counts as done. Whether attendees may unmute themselves stays as it was.
    if (on_member && on_member.member->audio_connected) meeting_.roster.SetMic(id, true);
  }
  return CommandResult::kDone;
}

CommandResult Moderation::Rename(std::string_view by, std::string_view member_id,
                                 std::string_view name) {
  const Permit permit = ActingOrOwn(by, member_id);
  if (!permit) return permit.result;
  const std::string_view trimmed = Trimmed(name);
  // Trimming comes first, so blanks around the name neither make it valid nor count towards its
  // length. A name of exactly kMaxNameLength characters is accepted.
  if (trimmed.empty()) return CommandResult::kEmptyName;
  if (CountCharacters(trimmed) > kMaxNameLength) return CommandResult::kNameTooLong;
  meeting_.roster.SetName(member_id, std::string(trimmed));
  return CommandResult::kDone;
}

CommandResult Moderation::MakeHost(std::string_view by, std::string_view member_id) {
  const Permit permit = HostActing(by, member_id);
  if (permit) meeting_.roster.SetRole(member_id, Role::kHost);
  return permit.result;
}

CommandResult Moderation::MakeCoHost(std::string_view by, std::string_view member_id) {
  const Permit permit = HostActing(by, member_id);
  if (permit) meeting_.roster.SetRole(member_id, Role::kCoHost);
  return permit.result;
}

CommandResult Moderation::WithdrawCoHost(std::string_view by, std::string_view member_id) {
  const Permit permit = HostActing(by, member_id);
  // Somebody who is no co-host keeps their role, and the command still reports success.
  if (permit && permit.member->role == Role::kCoHost) {
    meeting_.roster.SetRole(member_id, Role::kAttendee);
  }
  return permit.result;
}

CommandResult Moderation::Remove(std::string_view by, std::string_view member_id) {
  Permit permit = Acting(by, member_id);
  // Acting lets the host and co-hosts act on themselves, which is right for muting but not here,
  // so it is refused separately.
  if (permit && by == member_id) permit.result = CommandResult::kNotOnThemselves;
  if (!permit) return permit.result;
  // When the user is the one removed, the whole meeting ends on this side, and `removed` is not
  // emitted.
  if (member_id == meeting_.roster.me().id) {
    meeting_.Leave(Meeting::Ending::kRemoved);
  } else {
    // The view may point into the very member that is about to go, so the id is copied for the
    // removal and the signal after it.
    const std::string id(member_id);
    meeting_.roster.Remove(id);
    removed.Emit(id);
  }
  return CommandResult::kDone;
}

CommandResult Moderation::Lock(std::string_view by, bool locked) {
  const Permit permit = Managing(by);
  if (permit) meeting_.security.Set(&Security::locked, locked);
  return permit.result;
}

CommandResult Moderation::LimitJoining(std::string_view by, bool internal_only) {
  const Permit permit = Managing(by);
  if (!permit) return permit.result;
  // The host's choice replaces who might join before, the meeting's own limit included.
  meeting_.security.Set(&Security::signed_in_only, false);
  // With both limits off, guests may come too.
  meeting_.security.Set(&Security::internal_only, internal_only);
  return permit.result;
}

CommandResult Moderation::SetWaitingRoom(std::string_view by, bool on) {
  const Permit permit = Managing(by);
  if (permit) meeting_.security.Set(&Security::waiting_room, on);
  return permit.result;
}

CommandResult Moderation::Admit(std::string_view by, std::string_view member_id) {
  // Looks among those who wait, not in the roster, so someone already admitted is an unknown
  // member here.
  const Permit permit = Waiting(by, member_id);
  if (permit) meeting_.Admit(std::string(member_id));
  return permit.result;
}

CommandResult Moderation::AdmitAll(std::string_view by) {
  const Permit permit = Managing(by);
  if (!permit) return permit.result;
  // The ids are copied first, because each admission changes the list of those who wait.
  for (const std::string& id : OthersOf(*meeting_.waiting_members, by)) meeting_.Admit(id);
  return CommandResult::kDone;
}

CommandResult Moderation::Dismiss(std::string_view by, std::string_view member_id) {
  const Permit permit = Waiting(by, member_id);
  if (!permit) return permit.result;
  // Copied because the view may point into the entry that Dismiss takes away.
  const std::string id(member_id);
  meeting_.Dismiss(id);
  dismissed.Emit(id);
  return permit.result;
}

CommandResult Moderation::DismissAll(std::string_view by) {
  const Permit permit = Managing(by);
  if (!permit) return permit.result;
  // The list is emptied in one step, and the signals follow from the copy, so whoever listens
  // finds nobody waiting any more.
  const std::vector<Member> waiting = *meeting_.waiting_members;
  meeting_.waiting_members.Set({});
  for (const Member& member : waiting) dismissed.Emit(member.id);
  return permit.result;
}

Moderation::Permit Moderation::Present(std::string_view by) const {
  // The phase matters as well as the roster: while the user waits to be let in, the roster already
  // holds them, and they must not give commands yet.
  const Member* giver = meeting_.in_meeting() ? meeting_.roster.Find(by) : nullptr;
  if (!giver) return {.result = CommandResult::kNotInMeeting};
  return {.giver = giver};
}

Moderation::Permit Moderation::Managing(std::string_view by) const {
  Permit permit = Present(by);
  // Tested only while the permit still holds, so that kNotInMeeting is not replaced by
  // kNotAllowed.
  if (permit && !permit.giver->can_manage()) permit.result = CommandResult::kNotAllowed;
  return permit;
}

Moderation::Permit Moderation::Acting(std::string_view by, std::string_view member_id) const {
  Permit permit = Managing(by);
  if (!permit) return permit;
  permit.member = meeting_.roster.Find(member_id);
  // This test must come first, since the next one reads the member.
  if (!permit.member) {
    permit.result = CommandResult::kUnknownMember;
  } else if (!MayActOn(*permit.giver, *permit.member)) {
    permit.result = CommandResult::kNotAllowed;
  }
  return permit;
}

Moderation::Permit Moderation::ActingOrOwn(std::string_view by, std::string_view member_id) const {
  // On themselves members need only be present, which lets attendees mute or rename themselves.
  // When the giver is not found, the member is null too and the refusal stands.
  if (by != member_id) return Acting(by, member_id);
  Permit permit = Present(by);
  permit.member = permit.giver;
  return permit;
}

Moderation::Permit Moderation::HostActing(std::string_view by, std::string_view member_id) const {
  Permit permit = Acting(by, member_id);
  if (!permit) return permit;
  // A co-host who names themselves is told just that, before the lack of the host's role is
  // considered. Attendees do not get this far, as Acting has refused them.
  if (by == member_id) {
    permit.result = CommandResult::kNotOnThemselves;
  } else if (!permit.giver->is_host()) {
    permit.result = CommandResult::kNotAllowed;
  }
  return permit;
}

Moderation::Permit Moderation::Waiting(std::string_view by, std::string_view member_id) const {
  Permit permit = Managing(by);
  // Whoever waits is not looked up in the roster, so the permit's member is not filled in and
  // callers go on with the id.
  if (permit && std::ranges::find(*meeting_.waiting_members, member_id, &Member::id) ==
                    meeting_.waiting_members->end()) {
    permit.result = CommandResult::kUnknownMember;
  }
  return permit;
}

}  // namespace demo
