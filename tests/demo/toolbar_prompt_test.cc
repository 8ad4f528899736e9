#include <gtest/gtest.h>

#include "basalt/timer.h"
#include "contract/toolbar.h"
#include "demo/chat/chat.h"
#include "demo/core/world.h"
#include "demo/meeting/meeting.h"
#include "support/demo/demo_world.h"
#include "support/demo/model_probe.h"

namespace demo {
namespace {

using namespace contract::toolbar;
using framework::Id;
using test::ModelProbe;

// The toolbar builds a bubble for each prompt, in place of the one before, and a long chat that
// arrives at once would have it build one for every message: only the last is told.
TEST(ToolbarPrompts, TellOfTheLastOfTheMessagesThatComeAtOnce) {
  test::DemoWorld world;
  basalt::ManualClock clock;
  Meeting& meeting = World::Get<Meeting>();
  meeting.Join({.code = MeetingDirectory::kOrdinaryCode});
  const auto toolbar = ModelProbe::Attach(kModelId, {Property::kPrompt});
  Chat& chat = World::Get<Chat>();
  // Folded away, the floating messages leave it to the toolbar to tell of them.
  chat.bullets_unfolded.Set(false);
  const std::string sender(meeting.roster.members()[1].name);
  for (const char* text : {"First", "Second", "Third"}) chat.Receive(sender, text);
  EXPECT_EQ(toolbar->properties.Count(Id(Property::kPrompt)), 0);

  clock.Advance(1);
  ASSERT_EQ(toolbar->properties.Count(Id(Property::kPrompt)), 1);
  EXPECT_EQ(toolbar->properties.Last(Id(Property::kPrompt)).GetStr(kMessage), "Third");

  chat.Receive(sender, "Fourth");
  clock.Advance(1);
  EXPECT_EQ(toolbar->properties.Count(Id(Property::kPrompt)), 2);
  EXPECT_EQ(toolbar->properties.Last(Id(Property::kPrompt)).GetStr(kMessage), "Fourth");
}

}  // namespace
}  // namespace demo
