/*
 * Drives ScheduleService through whole scenarios and checks the outcome where users would see it:
 * in the Calendar by appointment id, in the MeetingDirectory by meeting code, and in a joined
 * Meeting. The first group runs on a fixture with a fixed "now" and builds its meetings from one
 * valid request, which a test then alters. The second group, in calendar_changes, works on the
 * meetings that the calendar makes itself, so it reads the real clock. It compares snapshots of
 * all dates taken before and after a restart. Services come from the World at the moment of use,
 * and what a test needs after a restart is copied out beforehand.
 */
#include "demo/schedule/schedule_service.h"

#include <gmock/gmock.h>

#include <cstdio>
#include <tuple>

#include "contract/application.h"
#include "contract/interpretation.h"
#include "demo/core/configuration.h"
#include "demo/core/world.h"
#include "demo/home/calendar.h"
#include "demo/meeting/meeting.h"
#include "demo/meeting/meeting_directory.h"
#include "demo/schedule/form/time_zones.h"
#include "support/demo/demo_world.h"
#include "support/demo/model_probe.h"

namespace demo {
namespace {

// Passed as the current time to Schedule and Modify in the fixture's tests, so that their refusals
// don't depend on the day the tests run. It is 17 March 2030, 17:46:40 UTC; the daylight saving
// test relies on that date lying shortly before April.
constexpr std::time_t kNow = 1'900'000'000;
constexpr std::time_t kHour = 3600;

class ScheduleServiceTest : public testing::Test {
 protected:
  // Looked up at each call instead of being kept in a member, so a test that restarts the world
  // holds no reference from before.
  static ScheduleService& service() { return World::Get<ScheduleService>(); }

  // A request that Schedule accepts as it stands, from one to two hours after kNow. The
  // interpreter's phone number has to be a colleague's, since one that belongs to no colleague is
  // refused. The list of colleagues must not be empty, because front() reads its first entry.
  static MeetingRequest Request() {
    const Colleague& colleague = service().colleagues().front();
    return {.subject = "Budget review",
            .password = "2468",
            .begin = kNow + kHour,
            .end = kNow + 2 * kHour,
            .invitees = {colleague.name},
            .interpreters = {{.phone_area = colleague.phone_area,
                              .phone_no = colleague.phone_no,
                              .languages = {"en", "zh"}}}};
  }

  test::DemoWorld world_;
};

TEST_F(ScheduleServiceTest, AnAcceptedMeetingIsJoinableAndOnTheCalendar) {
  const auto answer = service().Schedule(Request(), kNow);
  ASSERT_EQ(answer.refusal, ScheduleRefusal::kNone);
  ASSERT_NE(answer.meeting, nullptr);

  // The two lookups use different keys: the directory knows a meeting by its code, the calendar by
  // the id of one appointment. The appointment carries the code, which ties them together.
  const auto info = World::Get<MeetingDirectory>().Find(answer.meeting->code);
  ASSERT_TRUE(info.has_value());
  EXPECT_EQ(info->subject, "Budget review");
  EXPECT_EQ(info->password, "2468");
  EXPECT_TRUE(info->is_mine);
  const Appointment* appointment = World::Get<Calendar>().Find(answer.meeting->appointment_id);
  ASSERT_NE(appointment, nullptr);
  EXPECT_EQ(appointment->begin, kNow + kHour);
  EXPECT_EQ(appointment->code, answer.meeting->code);
}

// The host finds the interpreters of the schedule, as last modified, listed for interpretation in
// the meeting that it starts, and only there.
TEST_F(ScheduleServiceTest, TheMeetingStartsWithTheInterpretersThatItWasScheduledWith) {
  namespace interpretation = contract::interpretation;
  const auto answer = service().Schedule(Request(), kNow);
  ASSERT_EQ(answer.refusal, ScheduleRefusal::kNone);
  const std::string code = answer.meeting->code;
  MeetingRequest modified = Request();
  // A second, different colleague, so the rows can be told apart and their order checked. This
  // needs at least two colleagues in the service's list.
  const Colleague& second = service().colleagues()[1];
  modified.interpreters.push_back(
      {.phone_area = second.phone_area, .phone_no = second.phone_no, .languages = {"zh", "ja"}});
  ASSERT_EQ(service().Modify(answer.meeting->appointment_id, modified, kNow).refusal,
            ScheduleRefusal::kNone);

  // Attaches a new probe at each call, so the second call reads the setup of the second meeting
  // and not values left from the first. The return type is deduced as a value, so the list is
  // copied out before the local data goes.
  const auto Rows = [] {
    const auto setup = test::ModelProbe::Attach(
        interpretation::kSetupModelId, {framework::Id(interpretation::SetupProperty::kManageData)});
    const framework::Variant data =
        setup->properties.Last(interpretation::SetupProperty::kManageData);
    // EXPECT and not ASSERT, because GoogleTest's fatal assertions work only in functions that
    // return void.
    EXPECT_EQ(data.GetInt32(interpretation::kStatus),
              static_cast<int>(interpretation::Status::kNotStarted));
    return data[interpretation::kMemberList];
  };
  ASSERT_EQ(World::Get<Meeting>().Join({.code = code, .password = modified.password}),
            JoinResult::kJoined);
  const framework::Variant rows = Rows();
  // Fatal, since the loop below indexes both rows; likewise for the languages of a row.
  ASSERT_EQ(rows.AsArray().size(), 2u);
  for (size_t i = 0; i < 2; ++i) {
    const Interpreter& booked = modified.interpreters[i];
    const framework::Variant& row = rows[i];
    EXPECT_EQ(row.GetStr(interpretation::kType), interpretation::kTypePhone);
    EXPECT_EQ(row.GetStr(interpretation::kPhoneArea), booked.phone_area);
    EXPECT_EQ(row.GetStr(interpretation::kPhoneNumber), booked.phone_no);
    const framework::Variant& languages = row[interpretation::kLanguageList];
    ASSERT_EQ(languages.AsArray().size(), 2u);
    for (size_t j = 0; j < 2; ++j)
      EXPECT_EQ(languages[j].GetStr(interpretation::kLanguage), booked.languages[j]);
  }
  EXPECT_EQ(rows[1][interpretation::kLanguageList][1].GetInt64(interpretation::kIdentifier), 3);

  World::Get<Meeting>().Leave();
  ASSERT_EQ(World::Get<Meeting>().Join({.code = MeetingDirectory::kOrdinaryCode}),
            JoinResult::kJoined);
  EXPECT_TRUE(Rows().AsArray().empty());
}

// A series outlasts a restart as the user left it: its settings, its dates less the one that was
// cancelled, and its code, which no new meeting takes.
TEST_F(ScheduleServiceTest, WhatWasScheduledComesBackAfterARestart) {
  MeetingRequest request = Request();
  request.recurring = true;
  // Four daily dates, beginning 1, 25, 49 and 73 hours after kNow. Hosts, zone, waiting room and
  // joining before the host are set as well, so that comparing whole requests after the restart
  // covers them.
  request.recurrence = {.rate = Recurrence::Rate::kDaily, .count = 4};
  request.hosts = {service().colleagues()[1].name};
  request.time_zone_id = "Asia/Shanghai";
  request.waiting_room = true;
  request.join_before_host = false;
  const auto answer = service().Schedule(request, kNow);
  ASSERT_EQ(answer.refusal, ScheduleRefusal::kNone);
  // Copied as a string, because the answer only points to the meeting and the code is needed after
  // two restarts.
  const std::string code = answer.meeting->code;
  // Searching from the end of the first date, two hours after kNow, finds the second one, at 25
  // hours.
  const Appointment* second = World::Get<Calendar>().Next(code, request.end);
  ASSERT_NE(second, nullptr);
  const std::time_t cancelled = second->begin;
  ASSERT_TRUE(service().CancelDate(second->id));
  // Asks from time 0 so that no date is left out for being past, and filters by code because the
  // calendar holds other meetings too. Four dates less the cancelled one leave three.
  const auto DatesOf = [&code] {
    std::vector<std::time_t> begins;
    for (const Appointment& date : World::Get<Calendar>().Upcoming(0)) {
      if (date.code == code) begins.push_back(date.begin);
    }
    return begins;
  };
  const std::vector<std::time_t> dates = DatesOf();
  ASSERT_EQ(dates.size(), 3u);

  world_.Restart();
  const ScheduledMeeting* series = service().FindSeries(code);
  ASSERT_NE(series, nullptr);
  // The request still says four dates although three remain: cancelling one date leaves the
  // recurrence as it was asked for.
  EXPECT_EQ(series->request, request);
  // The id comes from the reloaded series and is compared by the time it leads to, so the test
  // doesn't demand that ids stay the same over a restart.
  EXPECT_EQ(World::Get<Calendar>().Find(series->appointment_id)->begin, request.begin);
  EXPECT_EQ(DatesOf(), dates);
  EXPECT_THAT(DatesOf(), testing::Not(testing::Contains(cancelled)));
  const auto info = World::Get<MeetingDirectory>().Find(code);
  ASSERT_TRUE(info.has_value());
  EXPECT_EQ(info->subject, request.subject);
  EXPECT_EQ(info->password, request.password);
  EXPECT_TRUE(info->is_mine);
  EXPECT_EQ(info->interpreters, request.interpreters);
  EXPECT_NE(World::Get<MeetingDirectory>().AddQuickMeeting().code, code);

  // Cancelled after the restart, it stays cancelled.
  service().CancelSeries(code);
  world_.Restart();
  EXPECT_EQ(service().FindSeries(code), nullptr);
  EXPECT_TRUE(DatesOf().empty());
}

TEST_F(ScheduleServiceTest, RefusesWhatTheServerWouldRefuseAndStoresNothing) {
  // Each case breaks one thing in a request that is otherwise accepted, so the refusal has a
  // single cause. In "past", for example, the end stays two hours after kNow, and the begin alone
  // is wrong. The lambdas capture nothing, which lets them convert to plain function pointers.
  struct Case {
    const char* name;
    void (*spoil)(MeetingRequest&);
    ScheduleRefusal refusal;
  };
  const Case cases[] = {
      {"past", [](MeetingRequest& r) { r.begin = kNow - 60; }, ScheduleRefusal::kTimeInPast},
      {"ends first", [](MeetingRequest& r) { r.end = r.begin; }, ScheduleRefusal::kEndBeforeBegin},
      {"61 letters", [](MeetingRequest& r) { r.subject = std::string(61, 'a'); },
       ScheduleRefusal::kSubjectTooLong},
      // Thirty-one Chinese characters weigh 62.
      {"Chinese",
       [](MeetingRequest& r) {
         r.subject.clear();
         // Thirty-one characters would pass a limit of 60 if they were merely counted; at two each
         // they come to 62 and must be refused.
         for (int i = 0; i < 31; ++i) r.subject += "会";
       },
       ScheduleRefusal::kSubjectTooLong},
      {"letters in password", [](MeetingRequest& r) { r.password = "12a4"; },
       ScheduleRefusal::kPasswordBreaksPattern},
      {"short password", [](MeetingRequest& r) { r.password = "123"; },
       ScheduleRefusal::kPasswordBreaksPattern},
      {"long password", [](MeetingRequest& r) { r.password = "1234567"; },
       ScheduleRefusal::kPasswordBreaksPattern},
      {"stranger interprets",
       [](MeetingRequest& r) {
         r.interpreters.push_back({.phone_area = "44", .phone_no = "7700900123"});
       },
       ScheduleRefusal::kInterpreterNotMember},
      {"unknown card", [](MeetingRequest& r) { r.capacity_card_id = 99; },
       ScheduleRefusal::kUnknownCapacityCard},
  };
  // The calendar may hold meetings of its own, so the test compares the count before and after and
  // doesn't expect zero.
  const size_t booked = World::Get<Calendar>().Upcoming(kNow).size();
  for (const Case& c : cases) {
    MeetingRequest request = Request();
    c.spoil(request);
    const auto answer = service().Schedule(request, kNow);
    EXPECT_EQ(answer.refusal, c.refusal) << c.name;
    EXPECT_EQ(answer.meeting, nullptr) << c.name;
    EXPECT_FALSE(ScheduleService::RefusalText(c.refusal).empty()) << c.name;
  }
  EXPECT_EQ(World::Get<Calendar>().Upcoming(kNow).size(), booked);
}

// The accepted side of the limits that the refusals above probe from outside: 60 letters against
// 61, and a password of 6 digits against 7. An empty password, no interpreters and a card from the
// service's own list pass as well. The second request has the same times as the first, so
// overlapping meetings are not refused.
TEST_F(ScheduleServiceTest, AcceptsTheLimitsThemselves) {
  MeetingRequest request = Request();
  request.subject = std::string(60, 'a');
  request.password = "";
  request.interpreters.clear();
  request.capacity_card_id = service().capacity_cards().back().id;
  EXPECT_EQ(service().Schedule(request, kNow).refusal, ScheduleRefusal::kNone);
  request.password = "123456";
  EXPECT_EQ(service().Schedule(request, kNow).refusal, ScheduleRefusal::kNone);
}

TEST_F(ScheduleServiceTest, ModifyMovesTheDateAndARefusalKeepsTheOldOne) {
  const uint64_t id = service().Schedule(Request(), kNow).meeting->appointment_id;
  int changes = 0;
  // Connected after the first Schedule, so the counter sees the modification and not the booking.
  const Connection connection = World::Get<Calendar>().changed.Connect([&] { ++changes; });

  MeetingRequest later = Request();
  later.subject = "Budget review, part two";
  // Begin and end must move together. With the begin alone at 25 hours after kNow, the end would
  // still be at 2 hours and the request would be refused.
  later.begin += 24 * kHour;
  later.end += 24 * kHour;
  ASSERT_EQ(service().Modify(id, later, kNow).refusal, ScheduleRefusal::kNone);
  EXPECT_EQ(World::Get<Calendar>().Find(id)->begin, later.begin);
  EXPECT_EQ(World::Get<MeetingDirectory>().Find(service().Find(id)->code)->subject,
            "Budget review, part two");
  // Checked before the refused modification: a new time and a new subject together tell the
  // calendar's listeners once, not once for each field.
  EXPECT_EQ(changes, 1);

  MeetingRequest past = later;
  past.begin = kNow - kHour;
  EXPECT_EQ(service().Modify(id, past, kNow).refusal, ScheduleRefusal::kTimeInPast);
  EXPECT_EQ(World::Get<Calendar>().Find(id)->begin, later.begin);
  // The request itself is one that was just accepted, so the unknown id is the only reason for a
  // refusal.
  EXPECT_EQ(service().Modify(id + 1000, later, kNow).refusal, ScheduleRefusal::kUnknownMeeting);
}

// "09:00" of an instant in Sydney.
std::string SydneyClock(std::time_t time) {
  // Gives hours and minutes without seconds, which the tests leave as they fall. The result
  // doesn't depend on the time zone of the machine.
  const std::tm wall = WallFields(FindTimeZone("AUS Eastern Standard Time"), time);
  char text[8] = {};
  std::snprintf(text, sizeof text, "%02d:%02d", wall.tm_hour, wall.tm_min);
  return text;
}

// A new time for the series moves every date that was not changed on its own, in the series'
// zone and across its change of offset; one date changed alone keeps its time, and a cancelled
// date stays cancelled.
TEST_F(ScheduleServiceTest, ModifyingTheSeriesMovesEachDateNotChangedOnItsOwn) {
  const TimeZone& sydney = FindTimeZone("AUS Eastern Standard Time");
  // 09:00 on a Tuesday, three weeks before Sydney's daylight saving ends in April 2030.
  std::tm wall = WallFields(sydney, kNow + 24 * kHour);
  // Sets only hour and minute and keeps the day that the zone gave. _mkgmtime then reads the
  // fields as if they were UTC, without the machine's own zone, and InstantOfWallTime turns that
  // wall time into the real instant.
  wall.tm_hour = 9;
  wall.tm_min = 0;
  MeetingRequest series = Request();
  series.begin = InstantOfWallTime(sydney, _mkgmtime(&wall));
  series.end = series.begin + kHour / 2;
  series.recurring = true;
  series.recurrence = {.rate = Recurrence::Rate::kWeekly, .count = 6};
  series.time_zone_id = "AUS Eastern Standard Time";
  const ScheduledMeeting* scheduled = service().Schedule(series, kNow).meeting;
  ASSERT_NE(scheduled, nullptr);
  const std::string code = scheduled->code;
  const uint64_t first = scheduled->appointment_id;
  // Returns copies, read anew at each call, so they show the calendar after the latest change. The
  // indexes used below count on Upcoming giving the dates in order of time.
  const auto dates = [&] {
    std::vector<Appointment> of_code;
    for (const Appointment& date : World::Get<Calendar>().Upcoming(0)) {
      if (date.code == code) of_code.push_back(date);
    }
    return of_code;
  };
  ASSERT_EQ(dates().size(), 6u);

  // The third date alone moves to 15:00; the fifth is cancelled.
  const uint64_t third = dates()[2].id;
  const std::time_t third_begin = dates()[2].begin + 6 * kHour;
  // A copy of the request for this date; the service learns of the edits only through Modify. No
  // scope is passed here, and for a date other than the one the series is kept by, that changes
  // this date alone.
  MeetingRequest alone = service().Adopt(third)->request;
  alone.begin = third_begin;
  alone.end = third_begin + kHour / 2;
  ASSERT_EQ(service().Modify(third, alone, kNow).refusal, ScheduleRefusal::kNone);
  // Index 4 is still the fifth date: the third moved by six hours, far less than the week between
  // dates.
  ASSERT_TRUE(service().CancelDate(dates()[4].id));

  MeetingRequest later = service().Find(first)->request;
  later.begin += 90 * 60;
  later.end = later.begin + kHour;
  // The same call without a scope, but with the id that the series is kept by, changes the whole
  // series. Begin moves 90 minutes, from 09:00 to 10:30, and the length grows from half an hour to
  // an hour, which the untouched dates must both take over.
  ASSERT_EQ(service().Modify(first, later, kNow).refusal, ScheduleRefusal::kNone);
  std::vector<std::string> clocks;
  for (const Appointment& date : dates()) {
    clocks.push_back(SydneyClock(date.begin) + "-" + SydneyClock(date.end));
  }
  EXPECT_THAT(clocks, testing::ElementsAre("10:30-11:30", "10:30-11:30", "15:00-15:30",
                                           "10:30-11:30", "10:30-11:30"));
  EXPECT_EQ(World::Get<Calendar>().Find(third)->begin, third_begin);
  EXPECT_EQ(World::Get<Calendar>().Find(first)->begin, later.begin);
  // Sydney goes from UTC+11 to UTC+10 between the third and fourth dates, so 10:30 on the wall
  // comes an hour later in UTC. First and last are five weeks apart, 3,024,000 seconds, plus
  // 3,600. A series moved by fixed steps of seven days would miss that hour.
  EXPECT_EQ(dates().back().begin - dates().front().begin, 5 * 7 * 24 * kHour + kHour)
      << "the last date lies after the change of offset";
}

// The first date of a series, which the service keeps the series by, changed alone: the others
// stay, and a later change of the whole series leaves it where it was put.
TEST_F(ScheduleServiceTest, TheFirstDateOfASeriesChangesAloneWhenOnlyItIsModified) {
  MeetingRequest series = Request();
  series.recurring = true;
  series.recurrence = {.rate = Recurrence::Rate::kDaily, .count = 3};
  const ScheduledMeeting* scheduled = service().Schedule(series, kNow).meeting;
  ASSERT_NE(scheduled, nullptr);
  const uint64_t first = scheduled->appointment_id;
  const std::string code = scheduled->code;
  // Times are given relative to the original begin, so an untouched series reads 0, 24 and 48
  // hours. The variable series must stay unchanged; the edits below are made on copies.
  const auto begins = [&] {
    std::vector<std::time_t> of_code;
    for (const Appointment& date : World::Get<Calendar>().Upcoming(0)) {
      if (date.code == code) of_code.push_back(date.begin - series.begin);
    }
    return of_code;
  };

  MeetingRequest alone = series;
  alone.begin += 2 * kHour;
  alone.end += 2 * kHour;
  // The scope has to be given here, because the series is kept by this very id and the default
  // would move all three dates.
  ASSERT_EQ(service().Modify(first, alone, kNow, ScheduleService::Scope::kOneDate).refusal,
            ScheduleRefusal::kNone);
  EXPECT_THAT(begins(), testing::ElementsAre(2 * kHour, 24 * kHour, 48 * kHour));
  const ScheduledMeeting* kept = service().FindSeries(code);
  ASSERT_NE(kept, nullptr);
  // Once changed alone, the first date no longer stands for the series, which is now kept under
  // another date's id. Code that holds the old id must look the series up again by its code.
  EXPECT_NE(kept->appointment_id, first);

  MeetingRequest later = kept->request;
  later.begin += kHour;
  later.end += kHour;
  ASSERT_EQ(service().Modify(kept->appointment_id, later, kNow).refusal, ScheduleRefusal::kNone);
  // The two dates still in the series move one hour, from 24 to 25 and from 48 to 49, while the
  // first stays at 2.
  EXPECT_THAT(begins(), testing::ElementsAre(2 * kHour, 25 * kHour, 49 * kHour));
}

TEST_F(ScheduleServiceTest, CancelTakesTheMeetingOffTheCalendar) {
  const uint64_t id = service().Schedule(Request(), kNow).meeting->appointment_id;
  EXPECT_TRUE(service().Cancel(id));
  EXPECT_EQ(World::Get<Calendar>().Find(id), nullptr);
  EXPECT_EQ(service().Find(id), nullptr);
  EXPECT_FALSE(service().Cancel(id));
}

// The calendar's own meetings, which it makes afresh at each start, as the user left them.
namespace calendar_changes {

constexpr std::time_t kDay = 24 * kHour;

ScheduleService& service() { return World::Get<ScheduleService>(); }

// What home shows of each date, with an option that only the service keeps, in order.
using Shown = std::tuple<std::time_t, std::time_t, std::string, std::string, bool>;
// A snapshot to compare across restarts. It holds no appointment ids, so it doesn't depend on
// them, and it is sorted so that the calendar's order doesn't matter. The subject comes from the
// directory by code, so all dates of a series show the same one.
std::vector<Shown> Shows() {
  std::vector<Shown> shown;
  for (const Appointment& date : World::Get<Calendar>().Upcoming(0)) {
    // Null for a date that the service doesn't keep, which then counts as not muted.
    const ScheduledMeeting* kept = service().Find(date.id);
    shown.emplace_back(date.begin, date.end, date.code,
                       World::Get<MeetingDirectory>().Find(date.code)->subject,
                       kept && kept->request.mute_on_join);
  }
  std::ranges::sort(shown);
  return shown;
}

std::vector<Appointment> Dates(bool recurring) {
  std::vector<Appointment> dates = World::Get<Calendar>().Upcoming(std::time(nullptr));
  std::erase_if(dates, [&](const Appointment& date) { return date.recurring != recurring; });
  return dates;
}
// The last date of a meeting of the calendar's own, well ahead of now, and a date of its daily
// stand-up.
Appointment OneOff() { return Dates(false).back(); }
// Read from the calendar at each call, so after a date was moved or cancelled the same n can mean
// another date. at() throws if there are too few.
Appointment StandUp(size_t n) { return Dates(true).at(n); }

// As the form modifies a date: a new subject, a day later, muted on joining.
void Modify(const Appointment& date) {
  MeetingRequest request = service().Adopt(date.id)->request;
  request.subject += ", moved";
  request.begin += kDay;
  request.end += kDay;
  request.mute_on_join = true;
  // A fatal failure in a helper ends the helper, not the test that called it.
  ASSERT_EQ(service().Modify(date.id, request, std::time(nullptr)).refusal, ScheduleRefusal::kNone);
}

// As the form modifies the whole series from its window: half an hour later.
void ModifySeries(const Appointment& first) {
  MeetingRequest request = service().Adopt(first.id)->request;
  request.begin += kHour / 2;
  request.end += kHour / 2;
  // The scope is stated because the helper above leaves it to the default, which changes one date
  // of the stand-up, as the next test expects of before[1].
  ASSERT_EQ(service()
                .Modify(first.id, request, std::time(nullptr), ScheduleService::Scope::kSeries)
                .refusal,
            ScheduleRefusal::kNone);
}

// The calendar's own daily stand-up moved as a whole: every date follows, but one that was
// changed alone before.
TEST(CalendarChangesTest, AWholeSeriesOfTheCalendarsOwnMoves) {
  test::DemoWorld world;
  const std::vector<Appointment> before = Dates(true);
  // Needs the date that leads the series, the one changed alone, and at least one more that simply
  // follows.
  ASSERT_GE(before.size(), 3u);
  Modify(before[1]);
  ModifySeries(before[0]);
  for (const Appointment& date : before) {
    const Appointment* now = World::Get<Calendar>().Find(date.id);
    ASSERT_NE(now, nullptr);
    // The date changed alone stays one day later and doesn't gain the half hour; the others are
    // 1,800 seconds later. The ids from before both changes still find the dates.
    EXPECT_EQ(now->begin, date.begin + (date.id == before[1].id ? kDay : kHour / 2));
  }
}

TEST(CalendarChangesTest, WhatTheUserDidStaysAfterARestart) {
  struct Case {
    const char* name;
    void (*change)();
  };
  const Case cases[] = {
      {"modified date", [] { Modify(OneOff()); }},
      {"modified date of a series", [] { Modify(StandUp(1)); }},
      {"cancelled date of a series", [] { ASSERT_TRUE(service().CancelDate(StandUp(1).id)); }},
      {"cancelled meeting", [] { service().CancelAny(OneOff().id); }},
      {"modified, then cancelled",
       [] {
         const Appointment date = OneOff();
         Modify(date);
         service().CancelAny(date.id);
       }},
      {"cancelled series", [] { service().CancelSeries(StandUp(0).code); }},
      {"modified series", [] { ModifySeries(StandUp(0)); }},
      {"modified series, then one date of it",
       [] {
         ModifySeries(StandUp(0));
         Modify(StandUp(2));
       }},
  };
  for (const Case& c : cases) {
    // A new world for each case, so that no change carries over into the next.
    test::DemoWorld world;
    const std::vector<Shown> made = Shows();
    c.change();
    const std::vector<Shown> changed = Shows();
    // Without this, a change that did nothing would pass the comparison after the restart.
    ASSERT_NE(changed, made) << c.name;
    world.Restart();
    EXPECT_EQ(Shows(), changed) << c.name;
  }
}

// A restart on a later day makes the calendar's dates anew: a change applies to a date that it
// makes again, and one of a date that it no longer makes is dropped.
TEST(CalendarChangesTest, ARestartOnALaterDayKeepsOnlyTheChangesOfDatesMadeAgain) {
  test::DemoWorld world;
  // The three dates are copied before anything changes. Moving the first by a day puts it on the
  // day of the second, so asking by index later could give another date.
  const Appointment gone = StandUp(0);
  const Appointment kept = StandUp(1);
  const Appointment uncancelled = StandUp(2);
  Modify(gone);
  Modify(kept);
  ASSERT_TRUE(service().CancelDate(uncancelled.id));
  const std::string subject = World::Get<MeetingDirectory>().Find(gone.code)->subject;
  std::vector<Shown> expected = Shows();

  // As if the first and the third had been dates of two weeks ago, which the calendar makes no
  // more.
  SavedState& saved = World::Get<SavedState>();
  framework::Variant schedule = saved.Load("schedule");
  framework::Variant& calendar = schedule.Mutable("calendar");
  for (const char* list : {"modified", "cancelled"}) {
    for (framework::Variant& date : calendar.Mutable(list).MutableArray()) {
      // The saved entry is recognised by the begin that the calendar gave the date, not by the one
      // it was moved to. That original time is how a change finds its date again, so shifting it
      // by 14 days leaves the change without one.
      if (date.GetInt64("begin") == kept.begin) continue;
      date.Set("begin", date.GetInt64("begin") - 14 * kDay)
          .Set("end", date.GetInt64("end") - 14 * kDay);
    }
  }
  saved.Save("schedule", std::move(schedule));
  world.Restart();

  // The row as it looked after the change: a day later and muted. It goes back to its original
  // time and unmuted, as its change is dropped. This is done before the next row is added, because
  // growing the vector can invalidate the iterator.
  const auto moved = std::ranges::find(
      expected, Shown{gone.begin + kDay, gone.end + kDay, gone.code, subject, true});
  ASSERT_NE(moved, expected.end());
  *moved = {gone.begin, gone.end, gone.code, subject, false};
  // The cancellation is dropped too, so this date appears again in its original place.
  expected.emplace_back(uncancelled.begin, uncancelled.end, uncancelled.code, subject, false);
  std::ranges::sort(expected);
  EXPECT_EQ(Shows(), expected);
}

// A file that the service saved before it kept the calendar's changes still loads, and takes them
// from then on.
TEST(CalendarChangesTest, AnEarlierSavedFileStillLoads) {
  using framework::Variant;
  test::DemoWorld world;
  constexpr char kCode[] = "771204963";
  const std::time_t begin = std::time(nullptr) + kDay;
  const Variant times = Variant::Object(
      {{"begin", int64_t{begin}}, {"end", int64_t{begin + kHour}}, {"recurring", false}});
  Variant request = times;
  request.Set("subject", "Budget review").Set("password", "2468").Set("mute_on_join", true);
  const Variant record = Variant::Object({{"request", request}, {"adopted", false}, {"date", 0}});
  // Has "meetings" but no "calendar", the entry that holds the changes to the calendar's own dates
  // in the test above. Loading must accept its absence and still bring back the meeting, its
  // password and the muting.
  World::Get<SavedState>().Save(
      "schedule",
      Variant::Object(
          {{"meetings",
            Variant::Array({Variant::Object(
                {{"code", kCode},
                 {"meeting", Variant::Object({{"subject", "Budget review"}, {"password", "2468"}})},
                 {"dates", Variant::Array({times})},
                 {"records", Variant::Array({record})}})})}}));
  world.Restart();
  const Appointment* date = World::Get<Calendar>().Next(kCode, 0);
  ASSERT_NE(date, nullptr);
  EXPECT_EQ(date->begin, begin);
  ASSERT_NE(service().Find(date->id), nullptr);
  EXPECT_TRUE(service().Find(date->id)->request.mute_on_join);
  EXPECT_EQ(World::Get<MeetingDirectory>().Find(kCode)->password, "2468");

  Modify(OneOff());
  const std::vector<Shown> changed = Shows();
  world.Restart();
  EXPECT_EQ(Shows(), changed);
}

// The client makes the services as the world starts, and names the data folder only then.
TEST(CalendarChangesTest, ComeBackOnceTheClientNamesTheDataFolder) {
  test::DemoWorld world;
  Modify(OneOff());
  const std::time_t now = std::time(nullptr);
  // A meeting of the user's own beside the changed calendar date, so that both kinds of saved data
  // have to come back.
  ASSERT_EQ(
      service()
          .Schedule({.subject = "Budget review", .begin = now + kDay, .end = now + kDay + kHour},
                    now)
          .refusal,
      ScheduleRefusal::kNone);
  const std::vector<Shown> changed = Shows();

  World::Start();
  // Shows that the new world hasn't read the saved state yet; otherwise the last check could pass
  // without Configure having any effect.
  ASSERT_NE(Shows(), changed);
  World::Get<Configuration>().Configure(framework::Variant::Object(
      {{contract::application::kDataDirectory, world.data_directory().wstring()}}));
  EXPECT_EQ(Shows(), changed);
}

}  // namespace calendar_changes

}  // namespace
}  // namespace demo
