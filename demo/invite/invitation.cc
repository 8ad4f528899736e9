#include "demo/invite/invitation.h"

#include <fstream>
#include <system_error>

#include "contract/invite.h"
#include "demo/core/configuration.h"
#include "demo/core/text.h"
#include "demo/core/world.h"

namespace demo {
namespace {

enum class Zone { kLocal, kUtc };

std::string FormatTime(std::time_t time, const char* format, Zone zone) {
  std::tm parts{};
  zone == Zone::kLocal ? localtime_s(&parts, &time) : gmtime_s(&parts, &time);
  char text[32];
  std::strftime(text, sizeof text, format, &parts);
  return text;
}

std::string LocalTime(std::time_t time) { return FormatTime(time, "%Y-%m-%d %H:%M", Zone::kLocal); }
std::string UtcStamp(std::time_t time) { return FormatTime(time, "%Y%m%dT%H%M%SZ", Zone::kUtc); }

// Commas, semicolons, backslashes and line ends are escaped in a calendar file's texts.
std::string EscapeCalendarText(std::string_view text) {
  std::string escaped;
  for (const char c : text) {
    if (c == '\r') continue;
    if (c == '\n') {
      escaped += "\\n";
    } else {
      if (c == ',' || c == ';' || c == '\\') escaped += '\\';
      escaped += c;
    }
  }
  return escaped;
}

}  // namespace

std::string InvitationText(const InvitedMeeting& invited) {
  const MeetingInfo& meeting = invited.meeting;
  std::string text = Text("IDS_DEMO_INVITATION_HEAD", {invited.host}) + "\n\n";
  text += Text("IDS_DEMO_INVITATION_SUBJECT", {meeting.subject}) + "\n";
  if (invited.begin != 0) {
    text +=
        Text("IDS_DEMO_INVITATION_TIME", {LocalTime(invited.begin), LocalTime(invited.end)}) + "\n";
  }
  text += "\n" + Text("IDS_DEMO_INVITATION_CODE", {meeting.formatted_code()}) + "\n";
  if (!meeting.password.empty()) {
    text += Text("IDS_DEMO_INVITATION_PASSWORD", {meeting.password}) + "\n";
  }
  text += Text("IDS_DEMO_INVITATION_LINK", {meeting.join_url()});
  return text;
}

std::string CalendarFile(const InvitedMeeting& invited, std::time_t now) {
  constexpr std::time_t kHour = 60 * 60;
  const std::time_t begin = invited.begin != 0 ? invited.begin : now;
  const std::time_t end = invited.end > begin ? invited.end : begin + kHour;
  const MeetingInfo& meeting = invited.meeting;
  const std::string lines[] = {
      "BEGIN:VCALENDAR",
      "VERSION:2.0",
      "PRODID:-//Orvane//Meetings//EN",
      "BEGIN:VEVENT",
      "UID:" + meeting.code + "-" + std::to_string(begin) + "@meeting.orvane.example",
      "DTSTAMP:" + UtcStamp(now),
      "DTSTART:" + UtcStamp(begin),
      "DTEND:" + UtcStamp(end),
      "SUMMARY:" + EscapeCalendarText(meeting.subject),
      "LOCATION:" + EscapeCalendarText(meeting.join_url()),
      "DESCRIPTION:" + EscapeCalendarText(InvitationText(invited)),
      "END:VEVENT",
      "END:VCALENDAR",
  };
  std::string file;
  for (const std::string& line : lines) file += line + "\r\n";
  return file;
}

std::optional<std::filesystem::path> SaveCalendarFile(const InvitedMeeting& invited) {
  const std::filesystem::path& folder = World::Get<Configuration>().temp_directory();
  std::error_code error;
  std::filesystem::create_directories(folder, error);
  const auto path = folder / ("meeting_" + invited.meeting.code + ".ics");
  std::ofstream file(path, std::ios::binary | std::ios::trunc);
  file << CalendarFile(invited, std::time(nullptr));
  if (!file.flush()) return std::nullopt;
  return path;
}

framework::Variant InviteParams(const MeetingInfo& meeting) {
  namespace invite = contract::invite;
  return framework::Variant::Object({{invite::kMeetingItem, meeting.ToMeetingItem()},
                                     {invite::kMeetingCode, meeting.code},
                                     {invite::kFormattedCode, meeting.formatted_code()}});
}

}  // namespace demo
