#include <windows.h>

#include <gmock/gmock.h>

#include <ctime>
#include <filesystem>
#include <fstream>
#include <map>
#include <optional>
#include <sstream>
#include <string>
#include <vector>

#include "basalt/resources.h"
#include "contract/invite.h"
#include "contract/schedule_complete.h"
#include "demo/core/world.h"
#include "demo/home/calendar.h"
#include "demo/invite/invitation.h"
#include "demo/meeting/meeting_directory.h"
#include "demo/schedule/form/time_zones.h"
#include "demo/schedule/meeting_times.h"
#include "demo/schedule/period_dates.h"
#include "demo/schedule/schedule_service.h"
#include "support/demo/demo_world.h"
#include "support/demo/model_probe.h"
#include "support/programs.h"

namespace demo {
namespace {

using testing::HasSubstr;

// A calendar file read back as a calendar program reads it: its components, each with its
// properties by name (parameters and all, such as "DTSTART;TZID=...").
struct Component {
  std::string name;
  std::multimap<std::string, std::string> properties;
  std::vector<Component> children;

  std::string Get(const std::string& name) const {
    const auto found = properties.find(name);
    return found == properties.end() ? "" : found->second;
  }
  // The property whose name begins so, as "DTSTART" for "DTSTART;TZID=...".
  std::pair<std::string, std::string> Named(const std::string& prefix) const {
    for (const auto& [name, value] : properties) {
      if (name == prefix || name.starts_with(prefix + ";")) return {name, value};
    }
    return {};
  }
  const Component* Child(const std::string& name) const {
    for (const Component& child : children) {
      if (child.name == name) return &child;
    }
    return nullptr;
  }
};

Component Parse(const std::string& folded) {
  EXPECT_EQ(folded.find('\n'), folded.find("\r\n") + 1) << "lines end in CRLF";
  // Folded lines unfolded: a line that begins with a space goes on the one before.
  std::string file;
  for (size_t at = 0; at < folded.size();) {
    const size_t end = std::min(folded.find("\r\n", at), folded.size());
    EXPECT_LE(end - at, 75u) << folded.substr(at, end - at);
    if (folded[at] == ' ') {
      file.pop_back();
      file.pop_back();
      ++at;
    }
    file.append(folded, at, end - at).append("\r\n");
    at = end + 2;
  }
  std::vector<Component> open{{.name = "FILE"}};
  std::istringstream lines(file);
  for (std::string line; std::getline(lines, line);) {
    if (!line.empty() && line.back() == '\r') line.pop_back();
    const size_t colon = line.find(':');
    if (colon == std::string::npos) continue;
    const std::string name = line.substr(0, colon);
    const std::string value = line.substr(colon + 1);
    if (name == "BEGIN") {
      open.push_back({.name = value});
    } else if (name == "END") {
      EXPECT_EQ(open.back().name, value);
      Component done = std::move(open.back());
      open.pop_back();
      open.back().children.push_back(std::move(done));
    } else {
      open.back().properties.emplace(name, value);
    }
  }
  EXPECT_EQ(open.size(), 1u);
  return open.front();
}

// "+1100" in minutes.
int OffsetOf(const std::string& text) {
  const int minutes = std::stoi(text.substr(1, 2)) * 60 + std::stoi(text.substr(3, 2));
  return text[0] == '-' ? -minutes : minutes;
}

std::tm WallFields(const std::string& stamp) {  // "20270318T090000"
  return {.tm_sec = std::stoi(stamp.substr(13, 2)),
          .tm_min = std::stoi(stamp.substr(11, 2)),
          .tm_hour = std::stoi(stamp.substr(9, 2)),
          .tm_mday = std::stoi(stamp.substr(6, 2)),
          .tm_mon = std::stoi(stamp.substr(4, 2)) - 1,
          .tm_year = std::stoi(stamp.substr(0, 4)) - 1900};
}

// The day of the month on which a zone's yearly change falls: "1SU", "2SU" or "-1SU".
int ChangeDay(int year, int month, const std::string& by_day) {
  std::tm first = {.tm_mday = 1, .tm_mon = month - 1, .tm_year = year - 1900};
  const std::time_t at = _mkgmtime(&first);
  gmtime_s(&first, &at);
  const int first_sunday = 1 + (7 - first.tm_wday) % 7;
  const int nth = std::stoi(by_day.substr(0, by_day.size() - 2));
  if (nth > 0) return first_sunday + 7 * (nth - 1);
  int day = first_sunday;
  const int days = month == 2                                                ? 28
                   : (month == 4 || month == 6 || month == 9 || month == 11) ? 30
                                                                             : 31;
  while (day + 7 <= days) day += 7;
  return day;
}

// The instant of a wall time in the file's zone: the offset of the part whose last change before
// that wall time is the latest, as the zone's yearly rules give it.
std::time_t InstantOf(const Component& zone, const std::tm& wall) {
  std::tm copy = wall;
  const std::time_t as_utc = _mkgmtime(&copy);
  int offset = 0;
  std::optional<std::time_t> latest;
  for (const Component& part : zone.children) {
    const std::string rule = part.Get("RRULE");
    std::optional<std::time_t> change;
    if (rule.empty()) {
      std::tm start = WallFields(part.Get("DTSTART"));
      change = _mkgmtime(&start);
    } else {
      const int month = std::stoi(rule.substr(rule.find("BYMONTH=") + 8));
      const std::string by_day = rule.substr(rule.find("BYDAY=") + 6);
      const std::tm start = WallFields(part.Get("DTSTART"));
      for (const int year : {wall.tm_year + 1899, wall.tm_year + 1900}) {
        std::tm at = start;
        at.tm_year = year - 1900;
        at.tm_mday = ChangeDay(year, month, by_day);
        const std::time_t candidate = _mkgmtime(&at);
        if (candidate <= as_utc) change = std::max(change.value_or(candidate), candidate);
      }
    }
    if (change && (!latest || *change >= *latest)) {
      latest = change;
      offset = OffsetOf(part.Get("TZOFFSETTO"));
    }
  }
  return as_utc - std::time_t{offset} * 60;
}

class CalendarFileTest : public testing::Test {
 protected:
  // 09:00 in Sydney on a Thursday of March 2027, a week before Sydney's summer time ends.
  static std::time_t SydneyAt(int month, int day, int hour) {
    std::tm wall = {.tm_hour = hour, .tm_mday = day, .tm_mon = month - 1, .tm_year = 127};
    const std::time_t as_utc = _mkgmtime(&wall);
    return as_utc - OffsetMinutesAt(FindTimeZone(kSydney), as_utc - 10 * 3600) * 60;
  }

  InvitedMeeting Invitation(const MeetingRequest& request) {
    const auto answer = World::Get<ScheduleService>().Schedule(request, std::time(nullptr));
    EXPECT_NE(answer.meeting, nullptr);
    const Appointment* date = World::Get<Calendar>().Find(answer.meeting->appointment_id);
    const auto info = World::Get<MeetingDirectory>().Find(answer.meeting->code);
    return InvitationTo(*date, *info);
  }

  // Six meetings of an hour, a week apart, the first at `begin`.
  static MeetingRequest WeeklyInSydney(std::time_t begin) {
    MeetingRequest request{.subject = "Harbour sync",
                           .begin = begin,
                           .end = begin + 3600,
                           .recurring = true,
                           .time_zone_id = kSydney};
    request.recurrence = {.rate = Recurrence::Rate::kWeekly, .ends_by_count = true, .count = 6};
    return request;
  }

  static constexpr char kSydney[] = "AUS Eastern Standard Time";
  test::DemoWorld world_;
};

TEST_F(CalendarFileTest, ASeriesIsOneEventWithItsRuleInTheMeetingsZone) {
  const std::time_t begin = SydneyAt(3, 18, 9);
  const MeetingRequest request = WeeklyInSydney(begin);
  const InvitedMeeting invited = Invitation(request);

  const std::string text = InvitationText(invited);
  EXPECT_THAT(text, HasSubstr("Mar 18, 2027 09:00"));
  EXPECT_THAT(text, HasSubstr("(UTC+11:00) Sydney"));
  EXPECT_THAT(text, HasSubstr("Every week on Thursday, 09:00"));
  EXPECT_THAT(text, HasSubstr("6 meetings"));

  const Component file = Parse(CalendarFile(invited, std::time(nullptr)));
  const Component* calendar = file.Child("VCALENDAR");
  ASSERT_NE(calendar, nullptr);
  ASSERT_EQ(std::ranges::count(calendar->children, std::string("VEVENT"), &Component::name), 1);
  const Component* event = calendar->Child("VEVENT");
  const Component* zone = calendar->Child("VTIMEZONE");
  ASSERT_NE(zone, nullptr);
  EXPECT_EQ(zone->Get("TZID"), kSydney);
  EXPECT_EQ(event->Named("DTSTART").first, std::string("DTSTART;TZID=") + kSydney);
  EXPECT_EQ(event->Named("DTSTART").second, "20270318T090000");
  EXPECT_EQ(event->Named("DTEND").second, "20270318T100000");
  const std::string rule = event->Get("RRULE");
  EXPECT_THAT(rule, HasSubstr("FREQ=WEEKLY"));

  // The rule's dates, each at 09:00 in Sydney, through the zone that the file describes: across
  // the end of Sydney's summer time on 4 April, and no more than six.
  const int count = std::stoi(rule.substr(rule.find("COUNT=") + 6));
  std::vector<std::time_t> starts;
  for (int week = 0; week < count; ++week) {
    std::tm wall = WallFields(event->Named("DTSTART").second);
    wall.tm_mday += 7 * week;
    const std::time_t normal = _mkgmtime(&wall);
    gmtime_s(&wall, &normal);
    starts.push_back(InstantOf(*zone, wall));
  }
  ASSERT_EQ(starts.size(), 6u);
  for (size_t i = 0; i < starts.size(); ++i) {
    const std::tm wall = MeetingClock::Of(kSydney).Fields(starts[i]);
    EXPECT_EQ(wall.tm_hour, 9) << "date " << i;
    EXPECT_EQ(wall.tm_wday, 4) << "date " << i;
  }
  EXPECT_EQ(starts[0], begin);
  EXPECT_EQ(starts[5], SydneyAt(4, 22, 9));
}

// The completion card reads the times as the form showed them, names their zone and words the
// series as the form does, up to its last date.
TEST_F(CalendarFileTest, TheCardGivesTheTimesInTheMeetingsZoneWithItsSeries) {
  namespace card = contract::schedule_complete;
  const std::time_t begin = SydneyAt(3, 18, 9);
  const MeetingRequest request = WeeklyInSydney(begin);
  const auto answer = World::Get<ScheduleService>().Schedule(request, std::time(nullptr));
  ASSERT_NE(answer.meeting, nullptr);
  const auto probe = test::ModelProbe::Attach(card::kModelId, {});
  probe->SendAction(
      card::Action::kMeetingItem,
      framework::Variant::Object(
          {{card::kMeetingId, static_cast<int64_t>(answer.meeting->appointment_id)}}));
  probe->SendAction(card::Action::kShow, framework::Variant::Object());
  const framework::Variant item =
      probe->states.Last(framework::Id(card::State::kUpdate))[card::kMeetingItem];
  EXPECT_EQ(item.GetStr(card::kStartTime), "09:00");
  EXPECT_EQ(item.GetStr(card::kEndTime), "10:00");
  EXPECT_EQ(item.GetStr(card::kStartDate), "Mar 18, 2027");
  EXPECT_THAT(item.GetStr(card::kTimeZoneText), testing::StartsWith("(UTC+11:00) Sydney"));
  // The rule and the series' extent each on a line of its own, which no punctuation ends.
  EXPECT_THAT(item.GetStr(card::kRecurringRuleText),
              testing::MatchesRegex("Every week on Thursday, 09:00.*\\d\n"
                                    "6 meetings, the last on Apr 22, 2027"));
  // The other half of the pair of week rates, worded as its own.
  EXPECT_EQ(
      DescribeRate(Recurrence::Rate::kFortnightly, begin, begin + 3600, MeetingClock::Of(kSydney)),
      "Every two weeks on Thursday, 09:00–10:00");
}

// The card says who may join as the meeting was scheduled, and what protects it: its password
// and its waiting room. None of them is for invitees alone. The invitation that the copy tab
// gives, and the calendar file's description of it, say the same.
TEST_F(CalendarFileTest, TheCardAndTheInvitationSayWhoMayJoinAndWhatProtectsTheMeeting) {
  namespace card = contract::schedule_complete;
  namespace copy = contract::copy_invite;
  const std::time_t begin = SydneyAt(3, 18, 9);
  const struct {
    int membership;
    const char* password;
    bool waiting_room;
    const char* description;
    const char* tips;  // Part of them.
  } kCases[] = {
      {0, "", false, "Anyone with the meeting ID can join", "Share the ID"},
      {0, "2468", false, "Anyone with the meeting ID and its password can join", "password"},
      {0, "2468", true,
       "Anyone with the meeting ID and its password can join once the host admits them",
       "waiting room"},
      {1, "", false, "Anyone signed in with the meeting ID can join", "sign in"},
      {1, "", true, "Anyone signed in with the meeting ID can join once the host admits them",
       "waiting room"},
      {2, "", false, "Only members of your organization can join", "Others cannot enter"},
      {2, "2468", true,
       "Only members of your organization with the password can join once the host admits them",
       "waiting room"},
  };
  for (const auto& [membership, password, waiting_room, description, tips] : kCases) {
    const auto answer = World::Get<ScheduleService>().Schedule({.subject = "Harbour sync",
                                                                .password = password,
                                                                .begin = begin,
                                                                .end = begin + 1800,
                                                                .membership = membership,
                                                                .waiting_room = waiting_room},
                                                               std::time(nullptr));
    ASSERT_NE(answer.meeting, nullptr);
    const auto probe = test::ModelProbe::Attach(card::kModelId, {});
    probe->SendAction(
        card::Action::kShow,
        framework::Variant::Object(
            {{card::kMeetingId, static_cast<int64_t>(answer.meeting->appointment_id)}}));
    const framework::Variant item =
        probe->states.Last(framework::Id(card::State::kUpdate))[card::kMeetingItem];
    EXPECT_EQ(item.GetStr(card::kPrivateDescription), description) << description;
    EXPECT_THAT(item.GetStr(card::kPrivateDescriptionTips), HasSubstr(tips)) << description;

    const auto copy_tab = test::ModelProbe::Attach(copy::kModelId, {copy::Property::kText});
    copy_tab->SendAction(
        copy::Action::kRequest,
        framework::Variant::Object(
            {{copy::kMeetingId, static_cast<int64_t>(answer.meeting->appointment_id)}}));
    const std::string invitation = copy_tab->properties.Last(copy::Property::kText).AsStr();
    EXPECT_THAT(invitation, HasSubstr("\n" + std::string(description) + ".\n")) << invitation;
    const InvitedMeeting invited =
        InvitationTo(*World::Get<Calendar>().Find(answer.meeting->appointment_id),
                     *World::Get<MeetingDirectory>().Find(answer.meeting->code));
    const Component file = Parse(CalendarFile(invited, std::time(nullptr)));
    EXPECT_THAT(file.Child("VCALENDAR")->Child("VEVENT")->Get("DESCRIPTION"),
                HasSubstr("\\n" + std::string(description) + ".\\n"))
        << description;
  }
}

// One meeting in a zone without summer time, and one whose zone the form never offered, which is
// written in UTC.
TEST_F(CalendarFileTest, OneMeetingIsOneEventWithoutARule) {
  const std::time_t begin = SydneyAt(3, 18, 9);
  struct Case {
    const char* zone;
    const char* start;
    const char* zone_text;
  };
  const Case cases[] = {
      {"Tokyo Standard Time", "DTSTART;TZID=Tokyo Standard Time", "(UTC+09:00) Tokyo"},
      {"", "DTSTART", ""},
  };
  for (const Case& c : cases) {
    const InvitedMeeting invited = Invitation(
        {.subject = "Harbour sync", .begin = begin, .end = begin + 1800, .time_zone_id = c.zone});
    const Component file = Parse(CalendarFile(invited, std::time(nullptr)));
    const Component* event = file.Child("VCALENDAR")->Child("VEVENT");
    ASSERT_NE(event, nullptr);
    EXPECT_EQ(event->Named("DTSTART").first, c.start) << c.zone;
    EXPECT_EQ(event->Get("RRULE"), "") << c.zone;
    EXPECT_EQ(file.Child("VCALENDAR")->Child("VTIMEZONE") != nullptr, *c.zone != '\0') << c.zone;
    if (*c.zone) {
      EXPECT_THAT(InvitationText(invited), HasSubstr(c.zone_text));
      EXPECT_EQ(InstantOf(*file.Child("VCALENDAR")->Child("VTIMEZONE"),
                          WallFields(event->Named("DTSTART").second)),
                begin);
    }
  }
}

// ---- Read by a calendar that this project did not write ----------------------------------------

using Meetings = std::vector<std::pair<std::time_t, std::time_t>>;

// The meetings of a calendar file as Debian's iCalendar reader and its expansion of repeating
// events read them (read_calendar.py, beside the tests), run by the host's Python and waited for:
// each one's start and end, in order. A reader that is missing or fails fails the test.
Meetings ReadByAnotherCalendar(const std::string& file) {
  namespace fs = std::filesystem;
  const std::string name = "calendar_" + std::to_string(GetCurrentProcessId());
  const fs::path ics = fs::temp_directory_path() / (name + ".ics");
  const fs::path out = fs::temp_directory_path() / (name + ".txt");
  std::ofstream(ics, std::ios::binary | std::ios::trunc) << file;
  std::error_code ignored;
  fs::remove(out, ignored);
  const fs::path script =
      fs::path(basalt::ModulePathOf(nullptr)).parent_path() / "read_calendar.py";

  EXPECT_EQ(test::RunHostProgram({"/usr/bin/python3", "-B", test::UnixPath(script),
                                  test::UnixPath(ics), test::UnixPath(out)}),
            0)
      << "the reader failed, as it says above";
  Meetings meetings;
  std::ifstream read(out);
  for (std::time_t begin = 0, end = 0; read >> begin >> end;) meetings.emplace_back(begin, end);
  read.close();
  fs::remove(ics, ignored);
  fs::remove(out, ignored);
  return meetings;
}

int Occurrences(const std::string& text, const std::string& part) {
  int count = 0;
  for (size_t at = text.find(part); at != std::string::npos; at = text.find(part, at + 1)) ++count;
  return count;
}

// The meetings that the client lists of a series: its dates on home, in order.
Meetings ClientsMeetings(const std::string& code) {
  Meetings meetings;
  for (const Appointment& date : SeriesDates(code, 0)) meetings.emplace_back(date.begin, date.end);
  return meetings;
}

// An instant given by its wall time in a zone of the form's list.
std::time_t WallTimeIn(const char* zone, int year, int month, int day, int hour, int minute) {
  std::tm wall = {.tm_min = minute,
                  .tm_hour = hour,
                  .tm_mday = day,
                  .tm_mon = month - 1,
                  .tm_year = year - 1900};
  return InstantOfWallTime(FindTimeZone(*zone ? zone : "UTC"), _mkgmtime(&wall));
}

class CalendarReaderTest : public CalendarFileTest {
 protected:
  // The file of the series of `code` that the completion card saves, read by the other calendar.
  Meetings ReadSeries(const std::string& code) {
    const std::vector<Appointment> dates = SeriesDates(code, 0);
    EXPECT_FALSE(dates.empty());
    if (dates.empty()) return {};
    const InvitedMeeting invited =
        InvitationTo(dates.front(), *World::Get<MeetingDirectory>().Find(code));
    return ReadByAnotherCalendar(CalendarFile(invited, std::time(nullptr)));
  }
};

// A calendar that reads the file lists the meetings that the client lists, at every rate that the
// form offers, across changes of the zone's offset, and in a month that lacks the series' day.
TEST_F(CalendarReaderTest, ListsTheClientsMeetingsAtEveryRate) {
  using Rate = Recurrence::Rate;
  const struct {
    const char* what;
    const char* zone;  // Empty: the computer's, which the file writes in UTC.
    std::time_t begin;
    Recurrence recurrence;
    size_t meetings;
  } kCases[] = {
      {"daily",
       "Eastern Standard Time",
       WallTimeIn("Eastern Standard Time", 2027, 3, 12, 9, 30),
       {.rate = Rate::kDaily, .count = 5},
       5},
      {"working days",
       "AUS Eastern Standard Time",
       WallTimeIn("AUS Eastern Standard Time", 2027, 4, 2, 9, 0),
       {.rate = Rate::kWorkingDays, .count = 6},
       6},
      {"weekly", kSydney, SydneyAt(3, 18, 9), {.rate = Rate::kWeekly, .count = 6}, 6},
      {"every two weeks",
       "Eastern Standard Time",
       WallTimeIn("Eastern Standard Time", 2027, 2, 26, 10, 0),
       {.rate = Rate::kFortnightly, .count = 4},
       4},
      {"monthly",
       "W. Europe Standard Time",
       WallTimeIn("W. Europe Standard Time", 2027, 2, 15, 9, 0),
       {.rate = Rate::kMonthly, .count = 4},
       4},
      {"monthly on the 31st",
       "W. Europe Standard Time",
       WallTimeIn("W. Europe Standard Time", 2027, 1, 31, 9, 30),
       {.rate = Rate::kMonthly, .count = 5},
       5},
      {"monthly on the 30th, to a day",
       "",
       WallTimeIn("", 2028, 1, 30, 9, 0),
       {.rate = Rate::kMonthly,
        .ends_by_count = false,
        .last_day = WallTimeIn("", 2028, 6, 1, 0, 0)},
       5},
      {"monthly on the 29th",
       "Tokyo Standard Time",
       WallTimeIn("Tokyo Standard Time", 2028, 12, 29, 18, 0),
       {.rate = Rate::kMonthly, .count = 3},
       3},
  };
  for (const auto& each : kCases) {
    MeetingRequest request{.subject = "Harbour sync",
                           .begin = each.begin,
                           .end = each.begin + 3600,
                           .recurring = true,
                           .time_zone_id = each.zone};
    request.recurrence = each.recurrence;
    const auto answer = World::Get<ScheduleService>().Schedule(request, std::time(nullptr));
    ASSERT_NE(answer.meeting, nullptr) << each.what;
    const std::string code = answer.meeting->code;
    const Meetings client = ClientsMeetings(code);
    EXPECT_EQ(client.size(), each.meetings) << each.what;
    EXPECT_EQ(ReadSeries(code), client) << each.what;
  }
}

// After one date is cancelled and another moved alone, the calendar lists the dates that the
// client lists: without the one, and the other at its new time.
TEST_F(CalendarReaderTest, ListsASeriesLessACancelledDateWithAMovedOne) {
  const std::time_t begin = WallTimeIn("W. Europe Standard Time", 2027, 1, 31, 9, 30);
  MeetingRequest request{.subject = "Harbour sync",
                         .begin = begin,
                         .end = begin + 3600,
                         .recurring = true,
                         .time_zone_id = "W. Europe Standard Time"};
  request.recurrence = {.rate = Recurrence::Rate::kMonthly, .count = 5};
  ScheduleService& service = World::Get<ScheduleService>();
  const auto answer = service.Schedule(request, std::time(nullptr));
  ASSERT_NE(answer.meeting, nullptr);
  const std::string code = answer.meeting->code;
  std::vector<Appointment> dates = SeriesDates(code, 0);
  ASSERT_EQ(dates.size(), 5u);
  ASSERT_TRUE(service.CancelDate(dates[1].id));
  // As the form modifies a date that it opened.
  ASSERT_NE(service.Adopt(dates[2].id), nullptr);
  MeetingRequest moved = service.Adopt(dates[2].id)->request;
  moved.begin = dates[2].begin + 2 * 3600;
  moved.end = dates[2].end + 3 * 3600;
  ASSERT_EQ(service.Modify(dates[2].id, moved, std::time(nullptr), ScheduleService::Scope::kOneDate)
                .refusal,
            ScheduleRefusal::kNone);
  const Meetings client = ClientsMeetings(code);
  ASSERT_EQ(client.size(), 4u);
  EXPECT_EQ(client[1], std::pair(dates[2].begin + 2 * 3600, dates[2].end + 3 * 3600));
  EXPECT_EQ(ReadSeries(code), client);

  // The series' rule stands, less the two dates, and the moved one is an event of its own.
  const std::string file = CalendarFile(
      InvitationTo(SeriesDates(code, 0).front(), *World::Get<MeetingDirectory>().Find(code)),
      std::time(nullptr));
  EXPECT_EQ(Occurrences(file, "BEGIN:VEVENT"), 2) << file;
  EXPECT_EQ(Occurrences(file, "\r\nEXDATE;"), 2) << file;

  // The first date cancelled too: the series is kept by its next date.
  ASSERT_TRUE(service.CancelDate(dates[0].id));
  EXPECT_EQ(ReadSeries(code), ClientsMeetings(code));
}

// A first date moved alone, longer than the others, is an event of its own beside the series'
// rule, which goes on from the next date.
TEST_F(CalendarReaderTest, ListsASeriesWhoseFirstDateWasMovedAlone) {
  const std::time_t begin = WallTimeIn("W. Europe Standard Time", 2027, 3, 4, 9, 0);
  MeetingRequest request{.subject = "Harbour sync",
                         .begin = begin,
                         .end = begin + 3600,
                         .recurring = true,
                         .time_zone_id = "W. Europe Standard Time"};
  request.recurrence = {.rate = Recurrence::Rate::kWeekly, .count = 4};
  ScheduleService& service = World::Get<ScheduleService>();
  const auto answer = service.Schedule(request, std::time(nullptr));
  ASSERT_NE(answer.meeting, nullptr);
  const std::string code = answer.meeting->code;
  const Appointment first = SeriesDates(code, 0).front();
  MeetingRequest moved = service.Adopt(first.id)->request;
  moved.begin = first.begin + 3600;
  moved.end = first.end + 2 * 3600;
  ASSERT_EQ(
      service.Modify(first.id, moved, std::time(nullptr), ScheduleService::Scope::kOneDate).refusal,
      ScheduleRefusal::kNone);
  const Meetings client = ClientsMeetings(code);
  ASSERT_EQ(client.size(), 4u);
  EXPECT_EQ(ReadSeries(code), client);
  const std::string file = CalendarFile(
      InvitationTo(SeriesDates(code, 0).front(), *World::Get<MeetingDirectory>().Find(code)),
      std::time(nullptr));
  EXPECT_EQ(Occurrences(file, "BEGIN:VEVENT"), 2) << file;
  EXPECT_EQ(Occurrences(file, "COUNT=3"), 1) << file;
  EXPECT_EQ(Occurrences(file, "EXDATE"), 0) << file;
}

}  // namespace
}  // namespace demo
