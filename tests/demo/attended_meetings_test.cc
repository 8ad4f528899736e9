#include <gmock/gmock.h>

#include "basalt/timer.h"
#include "demo/account/account.h"
#include "demo/core/world.h"
#include "demo/history/past_meetings.h"
#include "demo/home/calendar.h"
#include "demo/meeting/meeting.h"
#include "demo/meeting/moderation.h"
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

}  // namespace
}  // namespace demo
