#include <gmock/gmock.h>

#include "basalt/timer.h"
#include "demo/core/world.h"
#include "demo/history/past_meetings.h"
#include "demo/meeting/meeting.h"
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

}  // namespace
}  // namespace demo
