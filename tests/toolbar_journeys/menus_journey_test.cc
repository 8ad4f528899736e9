#include <gtest/gtest.h>

#include "demo/interpretation/interpretation.h"
#include "support/client/meeting_client.h"

namespace {

using test::Text;

void TurnCamerasOff(demo::Meeting& meeting) {
  for (const demo::Member& member : std::vector(meeting.roster.members())) {
    meeting.roster.SetCamera(member.id, false);
  }
}

TEST(SafetyJourney, TheHostLocksAndUnlocksFromEitherBar) {
  test::MeetingClient client;
  test::Driver& user = client.user;
  TurnCamerasOff(client.meeting);
  user.Click("safetyButton");
  user.Click(Text(L"Lock meeting"));
  EXPECT_TRUE(client.meeting.security->locked);
  user.WaitUntilGone("safetyMenu");

  client.meeting.share.Set({.member_id = client.meeting.roster.me().id});
  user.Click("safetyButtonTop");
  user.Click(Text(L"Lock meeting"));
  EXPECT_FALSE(client.meeting.security->locked);
}

TEST(InterpretationJourney, TheUserListensAndThenInterprets) {
  test::MeetingClient client;
  test::Driver& user = client.user;
  TurnCamerasOff(client.meeting);
  const auto& state = demo::World::Get<demo::Interpretation>().state;
  user.Click("moreButton");
  user.Click(Text(L"Start interpretation"));
  user.Click("simButton");
  user.Click(Text(L"Chinese"));
  user.WaitForText("simButton", L"Chinese");

  user.Click("simButton");
  user.Click(Text(L"Act as interpreter"));
  user.Click("SwitchSimBtn");
  EXPECT_EQ(state->spoken_index, 1);
  user.WaitUntilShown("RightBlue");
  user.Click("SwitchSimBtn");
  EXPECT_EQ(state->spoken_index, 0);

  user.Click("moreButton");
  user.Click(Text(L"Stop interpretation"));
  user.WaitUntilGone("SwitchSimBtn");
  user.WaitUntilGone("simButton");
}

TEST(ToolbarGallery, SecurityAndInterpretation) {
  test::MeetingClient client;
  TurnCamerasOff(client.meeting);
  demo::World::Get<demo::Interpretation>().state.Set(
      {.running = true, .channel = 1, .interpreting = true});
  client.user.Click("safetyButton");
  client.user.Shoot("toolbar_safety_menu");
}

}  // namespace
