#include "demo/invite/invitation.h"

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <system_error>
#include <vector>

#include "basalt/files.h"
#include "contract/invite.h"
#include "demo/account/account.h"
#include "demo/core/configuration.h"
#include "demo/core/text.h"
#include "demo/core/world.h"
#include "demo/personal_room/personal_room.h"
#include "demo/schedule/form/time_zones.h"
#include "demo/schedule/meeting_times.h"
#include "demo/schedule/schedule_service.h"

namespace demo {
namespace {

std::string UtcStamp(std::time_t time) {
  std::tm parts{};
  gmtime_s(&parts, &time);
  char text[32];
  std::strftime(text, sizeof text, "%Y%m%dT%H%M%SZ", &parts);
  return text;
}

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

// "+1100", as a zone's offset is written.
std::string Offset(int minutes) {
  char text[8];
  std::snprintf(text, sizeof text, "%c%02d%02d", minutes < 0 ? '-' : '+', std::abs(minutes) / 60,
                std::abs(minutes) % 60);
  return text;
}

// When a zone's daylight time begins and ends: in the year 1970, which the rules repeat from, at
// the wall time in force before each change, and the rule of each.
struct Change {
  int month;
  int day;
  int minutes;  // Of the wall time in force before the change.
  const char* by_day;
};
struct Changes {
  Change daylight;
  Change standard;
};

Changes ChangesOf(const TimeZone& zone) {
  switch (zone.rule) {
    case DaylightRule::kUnitedStates:
      return {{3, 8, 120, "2SU"}, {11, 1, 120, "1SU"}};
    case DaylightRule::kEurope:
      // At 1:00 UTC: the wall time in force then is the zone's own.
      return {{3, 29, 60 + zone.standard_minutes, "-1SU"},
              {10, 25, 60 + zone.standard_minutes + 60, "-1SU"}};
    case DaylightRule::kAustralia:
      return {{10, 4, 120, "1SU"}, {4, 5, 180, "1SU"}};
    case DaylightRule::kNone:
      break;
  }
  return {};
}

std::string ChangeStart(const Change& change) {
  char text[24];
  std::snprintf(text, sizeof text, "1970%02d%02dT%02d%02d00", change.month, change.day,
                change.minutes / 60, change.minutes % 60);
  return text;
}

// The zone's description, which the event's times refer to by its id.
std::vector<std::string> ZoneLines(const TimeZone& zone) {
  const std::string standard = Offset(zone.standard_minutes);
  std::vector<std::string> lines = {"BEGIN:VTIMEZONE", "TZID:" + std::string(zone.id)};
  if (zone.rule == DaylightRule::kNone) {
    lines.insert(lines.end(),
                 {"BEGIN:STANDARD", "DTSTART:19700101T000000", "TZOFFSETFROM:" + standard,
                  "TZOFFSETTO:" + standard, "END:STANDARD", "END:VTIMEZONE"});
    return lines;
  }
  const std::string daylight = Offset(zone.standard_minutes + 60);
  const Changes changes = ChangesOf(zone);
  const auto Part = [&](const char* name, const Change& change, const std::string& from,
                        const std::string& to) {
    lines.insert(
        lines.end(),
        {std::string("BEGIN:") + name, "DTSTART:" + ChangeStart(change),
         "RRULE:FREQ=YEARLY;BYMONTH=" + std::to_string(change.month) + ";BYDAY=" + change.by_day,
         "TZOFFSETFROM:" + from, "TZOFFSETTO:" + to, std::string("END:") + name});
  };
  Part("STANDARD", changes.standard, daylight, standard);
  Part("DAYLIGHT", changes.daylight, standard, daylight);
  lines.emplace_back("END:VTIMEZONE");
  return lines;
}

// "DTSTART;TZID=AUS Eastern Standard Time:20270107T090000", or in UTC without a zone.
std::string TimeLine(const char* name, std::time_t time, const MeetingClock& clock) {
  if (!clock.zone()) return std::string(name) + ":" + UtcStamp(time);
  return std::string(name) + ";TZID=" + std::string(clock.zone()->id) + ":" +
         clock.Format(time, "%Y%m%dT%H%M%S");
}

// The zone that the file's times are written in, which a calendar repeats the rule in.
const TimeZone& ZoneOfFile(const MeetingClock& clock) {
  return clock.zone() ? *clock.zone() : FindTimeZone("UTC");
}

// The midnight that begins the zone's day of `time`.
std::time_t MidnightOf(const TimeZone& zone, std::time_t time) {
  std::tm wall = WallFields(zone, time);
  wall.tm_hour = wall.tm_min = wall.tm_sec = 0;
  return InstantOfWallTime(zone, _mkgmtime(&wall));
}

// A series as the file states it: its rule's dates from its own start up to its last date's day,
// which a calendar repeats as the client does; those of them that the calendar no longer holds,
// cancelled or moved; and the dates that lie off the rule, moved ones, each an event of its own.
struct SeriesInFile {
  std::vector<std::time_t> starts;
  std::time_t length = 0;
  std::vector<std::time_t> excepted;
  std::vector<InvitedMeeting::Series::Date> apart;
};

SeriesInFile Arrange(const InvitedMeeting::Series& series, const TimeZone& zone) {
  const std::time_t rule_begin = series.rule_begin != 0 ? series.rule_begin : series.first_begin;
  const std::time_t rule_end = series.rule_begin != 0 ? series.rule_end : series.first_end;
  SeriesInFile file{.length = std::max<std::time_t>(rule_end - rule_begin, 0)};
  std::time_t last = series.last_begin;
  for (const auto& date : series.dates) last = std::max(last, date.begin);
  const Recurrence rule = {
      .rate = series.rate, .ends_by_count = false, .last_day = MidnightOf(zone, last)};
  file.starts = RecurrenceStarts(rule_begin, rule, zone);
  const auto on_rule = [&](const InvitedMeeting::Series::Date& date) {
    return date.end - date.begin == file.length && std::ranges::count(file.starts, date.begin) > 0;
  };
  for (const std::time_t start : file.starts) {
    const bool held = std::ranges::any_of(
        series.dates, [&](const auto& date) { return date.begin == start && on_rule(date); });
    if (!held) file.excepted.push_back(start);
  }
  for (const auto& date : series.dates) {
    if (!on_rule(date)) file.apart.push_back(date);
  }
  return file;
}

// The rule of `starts`: as many as they are, which the dates excepted leave counted.
std::string RepeatRule(Recurrence::Rate rate, std::time_t first, size_t count,
                       const TimeZone& zone) {
  using Rate = Recurrence::Rate;
  std::string rule = "RRULE:";
  switch (rate) {
    case Rate::kDaily:
      rule += "FREQ=DAILY";
      break;
    case Rate::kWorkingDays:
      rule += "FREQ=WEEKLY;BYDAY=MO,TU,WE,TH,FR";
      break;
    case Rate::kWeekly:
      rule += "FREQ=WEEKLY";
      break;
    case Rate::kFortnightly:
      rule += "FREQ=WEEKLY;INTERVAL=2";
      break;
    case Rate::kMonthly: {
      rule += "FREQ=MONTHLY";
      // A day that some month lacks: the last of the days from the 28th up to it, in each month.
      constexpr int kDaysInEveryMonth = 28;
      const int day = WallFields(zone, first).tm_mday;
      if (day > kDaysInEveryMonth) {
        rule += ";BYMONTHDAY=28";
        for (int more = kDaysInEveryMonth + 1; more <= day; ++more) {
          rule += "," + std::to_string(more);
        }
        rule += ";BYSETPOS=-1";
      }
      break;
    }
  }
  return rule + ";COUNT=" + std::to_string(count);
}

// The time of one date, with its zone named; a series' dates by the rule of the first.
std::string TimeText(const InvitedMeeting& invited) {
  const MeetingClock clock = MeetingClock::Of(invited.time_zone_id);
  std::string text = Text("IDS_DEMO_INVITATION_TIME",
                          {clock.Date(invited.begin) + " " + clock.Clock(invited.begin),
                           clock.Date(invited.end) + " " + clock.Clock(invited.end)});
  if (const std::string zone = clock.ZoneText(invited.begin); !zone.empty()) text += " " + zone;
  return text;
}

}  // namespace

InvitedMeeting InvitationNow(const MeetingInfo& meeting) {
  InvitedMeeting invited{.meeting = meeting, .host = World::Get<Account>().nickname()};
  if (const ScheduledMeeting* scheduled = World::Get<ScheduleService>().FindByCode(meeting.code)) {
    invited.membership = scheduled->request.WhoMayJoin();
    invited.meeting.waiting_room = scheduled->request.waiting_room;
  }
  if (meeting.code != MeetingDirectory::kPersonalCode) return invited;
  const PersonalRoom::Settings& room = World::Get<PersonalRoom>().settings();
  invited.meeting.password = room.password_on ? room.password : "";
  invited.meeting.waiting_room = room.waiting_room;
  invited.membership = room.membership;
  return invited;
}

Protection ProtectionOf(const InvitedMeeting& invited) {
  const MeetingInfo& meeting = invited.meeting;
  const std::string membership = std::to_string(std::clamp(invited.membership, 0, 2));
  const bool password = !meeting.password.empty();
  Protection protection = {
      Text("IDS_DEMO_SCHEDULE_JOINS_" + membership + (password ? "_PASSWORD" : "")),
      Text("IDS_DEMO_SCHEDULE_JOINS_TIPS_" + membership)};
  const auto add_tip = [&](const char* tip) {
    protection.tips = Text("IDS_DEMO_SCHEDULE_JOINS_TIPS_MORE", {protection.tips, Text(tip)});
  };
  if (password) add_tip("IDS_DEMO_SCHEDULE_JOINS_TIPS_PASSWORD");
  // Those who come to a meeting that the user hosts knock at its waiting room too.
  if (meeting.waiting_room || meeting.host_has_waiting_room) {
    protection.description = Text("IDS_DEMO_SCHEDULE_JOINS_ADMITTED", {protection.description});
    add_tip("IDS_DEMO_SCHEDULE_JOINS_TIPS_WAITING");
  }
  return protection;
}

std::string InvitationText(const InvitedMeeting& invited) {
  const MeetingInfo& meeting = invited.meeting;
  std::string text = Text("IDS_DEMO_INVITATION_HEAD", {invited.host}) + "\n\n";
  text += Text("IDS_DEMO_INVITATION_SUBJECT", {meeting.subject}) + "\n";
  if (invited.begin != 0) text += TimeText(invited) + "\n";
  if (const auto& series = invited.series) {
    const MeetingClock clock = MeetingClock::Of(invited.time_zone_id);
    text += Text("IDS_DEMO_INVITATION_SERIES",
                 {DescribeRate(series->rate, series->first_begin, series->first_end, clock),
                  DescribeUntil(series->count, series->last_begin, clock)}) +
            "\n";
  }
  text += "\n" + Text("IDS_DEMO_INVITATION_CODE", {meeting.formatted_code()}) + "\n";
  if (!meeting.password.empty()) {
    text += Text("IDS_DEMO_INVITATION_PASSWORD", {meeting.password}) + "\n";
  }
  text += Text("IDS_DEMO_INVITATION_PROTECTION", {ProtectionOf(invited).description}) + "\n";
  text += Text("IDS_DEMO_INVITATION_LINK", {meeting.join_url()});
  return text;
}

std::string CalendarFile(const InvitedMeeting& invited, std::time_t now) {
  constexpr std::time_t kHour = 60 * 60;
  std::time_t begin = invited.begin != 0 ? invited.begin : now;
  std::time_t end = invited.end > begin ? invited.end : begin + kHour;
  if (invited.series) {
    begin = invited.series->first_begin;
    end = invited.series->first_end > begin ? invited.series->first_end : begin + kHour;
  }
  const MeetingInfo& meeting = invited.meeting;
  const MeetingClock clock = MeetingClock::Of(invited.time_zone_id);
  std::vector<std::string> lines = {"BEGIN:VCALENDAR", "VERSION:2.0",
                                    "PRODID:-//Orvane//Meetings//EN"};
  if (clock.zone()) {
    const std::vector<std::string> zone = ZoneLines(*clock.zone());
    lines.insert(lines.end(), zone.begin(), zone.end());
  }
  const std::string description = EscapeCalendarText(InvitationText(invited));
  // One event: the meeting, a series with its rule, or a date of a series apart from its rule.
  const auto add_event = [&](std::time_t event_begin, std::time_t event_end,
                             const std::vector<std::string>& rule) {
    lines.insert(lines.end(), {"BEGIN:VEVENT",
                               "UID:" + meeting.code + "-" + std::to_string(event_begin) +
                                   "@meeting.orvane.example",
                               "DTSTAMP:" + UtcStamp(now), TimeLine("DTSTART", event_begin, clock),
                               TimeLine("DTEND", event_end, clock)});
    lines.insert(lines.end(), rule.begin(), rule.end());
    lines.insert(lines.end(), {"SUMMARY:" + EscapeCalendarText(meeting.subject),
                               "LOCATION:" + EscapeCalendarText(meeting.join_url()),
                               "DESCRIPTION:" + description, "END:VEVENT"});
  };
  if (!invited.series) {
    add_event(begin, end, {});
  } else {
    const TimeZone& zone = ZoneOfFile(clock);
    const SeriesInFile series = Arrange(*invited.series, zone);
    if (series.starts.size() > series.excepted.size()) {
      std::vector<std::string> rule = {
          RepeatRule(invited.series->rate, series.starts.front(), series.starts.size(), zone)};
      for (const std::time_t excepted : series.excepted) {
        rule.push_back(TimeLine("EXDATE", excepted, clock));
      }
      add_event(series.starts.front(), series.starts.front() + series.length, rule);
    }
    for (const auto& date : series.apart) add_event(date.begin, date.end, {});
  }
  lines.emplace_back("END:VCALENDAR");
  std::string file;
  for (const std::string& line : lines) file += FoldCalendarLine(line) + "\r\n";
  return file;
}

std::string FoldCalendarLine(std::string_view line) {
  constexpr size_t kMostOctets = 75;
  std::string folded;
  size_t room = kMostOctets;  // The first part has no leading space.
  while (line.size() > room) {
    size_t cut = room;
    // Not inside a character: back to the first octet of the one that the cut would split.
    while (cut > 0 && (static_cast<unsigned char>(line[cut]) & 0xC0) == 0x80) --cut;
    if (cut == 0) cut = room;  // No character begins within reach: not UTF-8; cut at the limit.
    folded.append(line.substr(0, cut)).append("\r\n ");
    line.remove_prefix(cut);
    room = kMostOctets - 1;
  }
  return folded.append(line);
}

std::optional<std::filesystem::path> SaveCalendarFile(const InvitedMeeting& invited) {
  const std::filesystem::path& folder = World::Get<Configuration>().temp_directory();
  std::error_code error;
  std::filesystem::create_directories(folder, error);
  const auto path = folder / ("meeting_" + invited.meeting.code + ".ics");
  const std::string file = CalendarFile(invited, std::time(nullptr));
  if (!basalt::WriteWholeFile(path.wstring(),
                              {reinterpret_cast<const uint8_t*>(file.data()), file.size()})) {
    return std::nullopt;
  }
  return path;
}

framework::Variant InviteParams(const MeetingInfo& meeting) {
  namespace invite = contract::invite;
  return framework::Variant::Object({{invite::kMeetingItem, meeting.ToMeetingItem()},
                                     {invite::kMeetingCode, meeting.code},
                                     {invite::kFormattedCode, meeting.formatted_code()}});
}

}  // namespace demo
