#include <gmock/gmock.h>

#include "basalt/timer.h"
#include "contract/meeting_history.h"
#include "demo/account/account.h"
#include "demo/chat/chat.h"
#include "demo/core/world.h"
#include "demo/history/history_rows.h"
#include "demo/history/past_chat.h"
#include "demo/history/past_meetings.h"
#include "demo/home/calendar.h"
#include "demo/meeting/meeting.h"
#include "demo/meeting/moderation.h"
#include "demo/schedule/schedule_service.h"
#include "support/demo/demo_world.h"

namespace demo {
namespace {

TEST(AttendedMeetingsTest, AMeetingThatTheUserLeavesComesFirstInTheHistoryWithWhoWasThere) {
  basalt::ManualClock clock;
  test::DemoWorld world;
  Meeting& meeting = World::Get<Meeting>();
  PastMeetings& history = World::Get<PastMeetings>();
  const size_t before = history.size();
  const uint64_t latest_id = history.Find("").front()->id;

  ASSERT_EQ(meeting.Join({.code = MeetingDirectory::kOrdinaryCode}), JoinResult::kJoined);
  const std::string me = meeting.roster.me().name;
  const auto host = std::ranges::find_if(meeting.roster.members(), &Member::is_host);
  ASSERT_NE(host, meeting.roster.members().end());
  const std::string host_name = host->name;
  // Somebody who comes and goes again is still one of those who were there.
  meeting.roster.Add({.id = "visitor", .name = "Visiting Guest"});
  meeting.roster.Remove("visitor");
  // A stay in the waiting room does not end the meeting.
  meeting.SendMeToWaitingRoom();
  EXPECT_EQ(history.size(), before);
  meeting.AdmitMe();
  meeting.Leave();

  ASSERT_EQ(history.size(), before + 1);
  const PastMeeting& attended = *history.Find("").front();
  EXPECT_GT(attended.id, latest_id);
  EXPECT_EQ(attended.code, MeetingDirectory::kOrdinaryCode);
  EXPECT_EQ(attended.subject, meeting.info().subject);
  EXPECT_LE(attended.begin, attended.end);
  EXPECT_EQ(attended.creator, host_name);
  EXPECT_THAT(attended.members, testing::Contains(me));
  EXPECT_THAT(attended.members, testing::Contains("Visiting Guest"));
}

TEST(AttendedMeetingsTest, OneWhomTheHostRemovedIsNotCountedAndARenamedOneIsCountedOnce) {
  basalt::ManualClock clock;
  test::DemoWorld world;
  World::Get<Account>().SignIn(Account::Identity::kPersonal);
  Meeting& meeting = World::Get<Meeting>();
  ASSERT_EQ(meeting.Join({.code = MeetingDirectory::kOrdinaryCode}), JoinResult::kJoined);
  ASSERT_TRUE(meeting.roster.me().is_host());
  const std::string me = meeting.roster.me().id;
  meeting.roster.Add({.id = "removed", .name = "Removed Guest"});
  meeting.roster.Add({.id = "renamed", .name = "Old Name"});
  Moderation& moderation = World::Get<Moderation>();
  ASSERT_EQ(moderation.Remove(me, "removed"), CommandResult::kDone);
  ASSERT_EQ(moderation.Rename(me, "renamed", "New Name"), CommandResult::kDone);
  const size_t present = meeting.roster.members().size();
  meeting.Leave();

  const PastMeeting& attended = *World::Get<PastMeetings>().Find("").front();
  EXPECT_EQ(attended.members.size(), present);
  EXPECT_THAT(attended.members, testing::Not(testing::Contains("Removed Guest")));
  EXPECT_THAT(attended.members, testing::Not(testing::Contains("Old Name")));
  EXPECT_EQ(std::ranges::count(attended.members, "New Name"), 1);
}

// The date of the meeting that is under way leaves the calendar when its host ends the meeting
// for everybody, and stays when the user only leaves it; later dates stay either way.
TEST(AttendedMeetingsTest, AMeetingThatItsHostEndsLeavesTheCalendar) {
  const struct {
    Meeting::Ending ending;
    bool ends;
  } kCases[] = {
      {Meeting::Ending::kLeft, false},
      {Meeting::Ending::kEndedByMe, true},
      {Meeting::Ending::kEndedByHost, true},
  };
  for (const auto& c : kCases) {
    SCOPED_TRACE(static_cast<int>(c.ending));
    basalt::ManualClock clock;
    test::DemoWorld world;
    World::Get<Account>().SignIn(Account::Identity::kPersonal);
    const Calendar& calendar = World::Get<Calendar>();
    const std::string code = MeetingDirectory::kOrdinaryCode;
    const auto dates_of = [&] {
      size_t count = 0;
      for (const Appointment& date : calendar.Upcoming(std::time(nullptr)))
        count += date.code == code;
      return count;
    };
    const Appointment* under_way = calendar.Next(code, std::time(nullptr));
    ASSERT_NE(under_way, nullptr);
    ASSERT_LE(under_way->begin, std::time(nullptr));
    const size_t before = dates_of();
    Meeting& meeting = World::Get<Meeting>();
    ASSERT_EQ(meeting.Join({.code = code}), JoinResult::kJoined);
    meeting.Leave(c.ending);
    EXPECT_EQ(dates_of(), c.ends ? before - 1 : before);
    const Appointment* next = calendar.Next(code, std::time(nullptr));
    if (c.ends && next) EXPECT_GT(next->begin, std::time(nullptr));
  }
}

// A meeting that the user scheduled as a series is marked as one in the history, as the demo's own
// stand-up is; a single meeting is not.
TEST(AttendedMeetingsTest, ASeriesThatTheUserScheduledIsRecurringInTheHistory) {
  for (const bool recurring : {true, false}) {
    SCOPED_TRACE(recurring);
    basalt::ManualClock clock;
    test::DemoWorld world;
    World::Get<Account>().SignIn(Account::Identity::kPersonal);
    const std::time_t now = std::time(nullptr);
    const auto answer = World::Get<ScheduleService>().Schedule(
        {.subject = "Weekly sync", .begin = now + 60, .end = now + 1860, .recurring = recurring},
        now);
    ASSERT_NE(answer.meeting, nullptr);
    const std::string code = answer.meeting->code;
    Meeting& meeting = World::Get<Meeting>();
    ASSERT_EQ(meeting.Join({.code = code}), JoinResult::kJoined);
    meeting.Leave();

    const PastMeeting* attended = World::Get<PastMeetings>().Find("").front();
    ASSERT_EQ(attended->code, code);
    EXPECT_EQ(attended->recurring, recurring);
    const HistoryRows shown = MakeHistoryRows({&attended, 1}, {}, now);
    ASSERT_EQ(shown.rows.size(), 2u);  // Its day, and itself.
    EXPECT_EQ(shown.rows[1].GetBool(contract::meeting_history::kMeetingTypeVisible), recurring);
  }
}

// The record of a meeting that the user was in holds what was said there, also before a stay in
// the waiting room, and nothing that never went; every message lies within the meeting.
TEST(AttendedMeetingsTest, TheChatRecordOfAnAttendedMeetingIsWhatWasSaidInIt) {
  basalt::ManualClock clock;
  test::DemoWorld world;
  World::Get<Account>().SignIn(Account::Identity::kPersonal);
  Meeting& meeting = World::Get<Meeting>();
  Chat& chat = World::Get<Chat>();
  ASSERT_EQ(meeting.Join({.code = MeetingDirectory::kOrdinaryCode}), JoinResult::kJoined);
  ASSERT_FALSE(chat.Send("Shall we start?").empty());
  chat.Receive("Ana Petrov", "Ready when you are");
  meeting.SendMeToWaitingRoom();
  meeting.AdmitMe();
  ASSERT_FALSE(chat.Send("Welcome back").empty());
  // Still uploading as the user leaves: it never went.
  ASSERT_FALSE(chat.Send("Slides", {{.path = "slides.png"}}).empty());
  meeting.Leave();

  const PastMeeting& attended = *World::Get<PastMeetings>().Find("").front();
  const std::vector<ChatMessage>& record = World::Get<PastChats>().Of(attended);
  struct Said {
    std::string text;
    bool from_me;
  };
  const Said expected[] = {
      {"Shall we start?", true}, {"Ready when you are", false}, {"Welcome back", true}};
  ASSERT_EQ(record.size(), std::size(expected));
  for (size_t i = 0; i < record.size(); ++i) {
    SCOPED_TRACE(i);
    EXPECT_EQ(record[i].text, expected[i].text);
    EXPECT_EQ(record[i].from_me, expected[i].from_me);
    const std::time_t at = std::chrono::system_clock::to_time_t(record[i].time);
    EXPECT_GE(at, attended.begin);
    EXPECT_LE(at, attended.end);
  }
}

// The made-up record of a meeting of the history that the demo starts with lies within it too, also
// for a meeting of a few seconds.
TEST(AttendedMeetingsTest, AMadeUpChatRecordLiesWithinItsMeeting) {
  test::DemoWorld world;
  World::Get<Account>().SignIn(Account::Identity::kPersonal);
  const std::time_t now = std::time(nullptr);
  for (const std::time_t length : {20, 45 * 60}) {
    SCOPED_TRACE(length);
    PastMeetings& history = World::Get<PastMeetings>();
    history.Add({.subject = "Short", .begin = now - length, .end = now, .members = {"Ana Petrov"}});
    const PastMeeting& added = *history.Find("").front();
    const std::vector<ChatMessage>& record = World::Get<PastChats>().Of(added);
    ASSERT_FALSE(record.empty());
    const auto outside = std::ranges::count_if(record, [&](const ChatMessage& message) {
      const std::time_t at = std::chrono::system_clock::to_time_t(message.time);
      return at < added.begin || at > added.end;
    });
    EXPECT_EQ(outside, 0);
  }
}

}  // namespace
}  // namespace demo
