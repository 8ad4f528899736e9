#pragma once

#include <ctime>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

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
    size_t count = 0;
    // The times that the rule repeats, the series' own, which a first date moved alone lacks;
    // zero: those of the first date.
    std::time_t rule_begin = 0;
    std::time_t rule_end = 0;
    // Every date that the calendar holds, in order, moved ones as they were moved to.
    struct Date {
      std::time_t begin;
      std::time_t end;
    };
    std::vector<Date> dates;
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

// A calendar file of one event (RFC 5545), with CRLF line ends, its texts escaped and its long
// lines folded, that a calendar program imports. A series is one event with its rule, which a
// monthly series on a day that a month lacks holds on that month's last day, as the client does;
// the rule's dates that the calendar no longer holds are excepted, and a date moved off the rule
// is an event of its own, so that a calendar lists just the dates that the client lists. Times in
// a zone that the form offers are of that zone, which the file describes; others are in UTC.
std::string CalendarFile(const InvitedMeeting& invited, std::time_t now);

// A line of a calendar file folded as RFC 5545 asks: no part longer than 75 octets before its
// CRLF, each part after the first begun with a space, and no UTF-8 character cut in two.
std::string FoldCalendarLine(std::string_view line);

// Writes the calendar file of `invited` to the demo's temporary folder, for the system's calendar
// program to open: its path, or nothing when it could not be written.
std::optional<std::filesystem::path> SaveCalendarFile(const InvitedMeeting& invited);

}  // namespace demo
