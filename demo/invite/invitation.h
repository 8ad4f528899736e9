#pragma once

#include <ctime>
#include <filesystem>
#include <optional>
#include <string>

#include "demo/meeting/meeting_directory.h"
#include "framework/variant.h"

namespace demo {

// One date of a meeting, as an invitation names it. Zero times: a meeting that runs now.
struct InvitedMeeting {
  MeetingInfo meeting;
  std::string host;
  std::time_t begin = 0;
  std::time_t end = 0;
};

// The text that the copy tab shows: who invites, the subject, the time, the code, the link and the
// password, each on a line of its own.
std::string InvitationText(const InvitedMeeting& invited);

// The params of contract::page::kInvite that open the invite window on a meeting that runs now.
framework::Variant InviteParams(const MeetingInfo& meeting);

// A calendar file of one event (RFC 5545), with CRLF line ends and its texts escaped, that a
// calendar program imports.
std::string CalendarFile(const InvitedMeeting& invited, std::time_t now);

// Writes the calendar file of `invited` to the demo's temporary folder, for the system's calendar
// program to open: its path, or nothing when it could not be written.
std::optional<std::filesystem::path> SaveCalendarFile(const InvitedMeeting& invited);

}  // namespace demo
