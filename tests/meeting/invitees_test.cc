#include "demo/meeting/invitees.h"

#include <gmock/gmock.h>

#include "demo/core/world.h"
#include "demo/meeting/meeting.h"
#include "support/demo/demo_world.h"

namespace demo {
namespace {

// The colleagues invited are those whom the meeting's life brings next, so each invitee row gives
// way to a member row as they come.
TEST(InviteesTest, TheNextColleaguesAreInvitedAndCome) {
  test::DemoWorld world;
  Meeting& meeting = World::Get<Meeting>();
  ASSERT_EQ(meeting.Join({.code = MeetingDirectory::kOrdinaryCode}), JoinResult::kJoined);

  const std::vector<Invitee> invitees = World::Get<Invitees>().list();
  ASSERT_EQ(invitees.size(), 4u);
  for (const Invitee& invitee : invitees) EXPECT_EQ(meeting.roster.Find(invitee.id), nullptr);
  EXPECT_EQ(invitees[0].id, MakeColleague(meeting.info().colleagues).id);
  EXPECT_EQ(invitees[0].name, MakeColleague(meeting.info().colleagues).name);
  EXPECT_EQ(invitees[3].name, "王芳");

  World::Get<Invitees>().Cancel(invitees[0].id);
  meeting.Leave();
  EXPECT_THAT(World::Get<Invitees>().list(), testing::IsEmpty());
  ASSERT_EQ(meeting.Join({.code = MeetingDirectory::kOrdinaryCode}), JoinResult::kJoined);
  EXPECT_EQ(World::Get<Invitees>().list(), invitees);
}

TEST(InviteesTest, AMeetingWithoutOthersInvitesNobody) {
  EXPECT_THAT(InviteesOf(MeetingInfo{}), testing::IsEmpty());
}

}  // namespace
}  // namespace demo
