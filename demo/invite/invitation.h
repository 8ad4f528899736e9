#pragma once

#include <ctime>
#include <filesystem>
#include <optional>
#include <string>

#include "demo/meeting/meeting_directory.h"
#include "demo/schedule/recurrence.h"
#include "framework/variant.h"

namespace demo {

// One date of a meeting, as an invitation names it. Zero times: a meeting that runs now.
struct InvitedMeeting {
  MeetingInfo meeting;
  std::string host;
  std::time_t begin = 0;
  std::time_t end = 0;
  // Of the zone that the times were chosen in, which the invitation names; empty: the computer's.
  std::string time_zone_id;
  // Who may join, as the meeting was scheduled: 0 anyone with its code, 1 signed-in users, 2 the
  // organisation. Its password and its waiting room are those of `meeting`.
  int membership = 0;
  // Of a date of a series: how it repeats, from its first date to its last.
  struct Series {
    Recurrence::Rate rate = Recurrence::Rate::kWeekly;
    std::time_t first_begin = 0;
    std::time_t first_end = 0;
    std::time_t last_begin = 0;
    std::time_t until = 0;  // The end of the last date's day, in its zone.
    size_t count = 0;
  };
  std::optional<Series> series;
};

// The user's invitation to a meeting that runs now, whom it admits and whether they wait as it was
// scheduled; the personal room's with the password and the rest that its window keeps.
InvitedMeeting InvitationNow(const MeetingInfo& meeting);

// Who may join a meeting and what protects it, its password and its waiting room, as its card and
// its invitation say it: "Anyone with the meeting ID and its password can join once the host
// admits them". None of the demo's meetings is for invitees alone. The tips tell the one who
// invites what those invited need.
struct Protection {
  std::string description;
  std::string tips;
};
Protection ProtectionOf(const InvitedMeeting& invited);

// The text that the copy tab shows: who invites, the subject, the time, the code, the password,
// what protects the meeting and the link, each on a line of its own; the time in its zone, which it
// names, and a series' rule.
std::string InvitationText(const InvitedMeeting& invited);

// The params of contract::page::kInvite that open the invite window on a meeting that runs now.
framework::Variant InviteParams(const MeetingInfo& meeting);

// A calendar file of one event (RFC 5545), with CRLF line ends and its texts escaped, that a
// calendar program imports. A series is one event with its rule. Times in a zone that the form
// offers are of that zone, which the file describes; others are in UTC.
std::string CalendarFile(const InvitedMeeting& invited, std::time_t now);

// Writes the calendar file of `invited` to the demo's temporary folder, for the system's calendar
// program to open: its path, or nothing when it could not be written.
std::optional<std::filesystem::path> SaveCalendarFile(const InvitedMeeting& invited);

}  // namespace demo
