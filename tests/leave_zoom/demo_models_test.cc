/*
 * Checks the demo's toolbar and zoom bar models through probes instead of windows: a probe
 * attaches to a model, sends it actions and records the routes and properties that come back. Each
 * test joins a meeting first, then changes the demo's shared state directly and looks at what the
 * models make of it.
 */
#include <gmock/gmock.h>

#include "basalt/timer.h"
#include "contract/leave_menu.h"
#include "contract/pages.h"
#include "contract/router.h"
#include "contract/screen_zoom.h"
#include "contract/toolbar.h"
#include "contract/window_type.h"
#include "demo/account/account.h"
#include "demo/meeting/meeting.h"
#include "demo/video/screen_zoom.h"
#include "support/demo/demo_world.h"
#include "support/demo/model_probe.h"

namespace {

namespace leave_menu = contract::leave_menu;
namespace zoom = contract::screen_zoom;
using demo::Meeting;
using demo::MeetingDirectory;
using demo::World;
using framework::Variant;

class DemoMenuModelsTest : public testing::Test {
 protected:
  // The body runs after the members are set up, so the sign-in meets a finished world.
  DemoMenuModelsTest() { World::Get<demo::Account>().SignIn(demo::Account::Identity::kPersonal); }

  void Join(const char* code) {
    ASSERT_EQ(meeting_.Join({.code = code, .password = MeetingDirectory::kPassword}),
              demo::JoinResult::kJoined);
  }

  // One model id serves the bars of several windows; this parameter says whose bar a probe stands
  // for.
  static Variant ZoomBarOf(contract::WindowType window) {
    return Variant::Object({{contract::kWindowType, window}});
  }

  // Declared before the world, so that it is in place first and goes last.
  basalt::ManualClock clock_;
  test::DemoWorld world_;
  Meeting& meeting_ = World::Get<Meeting>();
};

TEST_F(DemoMenuModelsTest, TheLeaveButtonOpensTheMenuThatOnlyTheHostCanEndFrom) {
  Join(MeetingDirectory::kOrdinaryCode);
  const auto toolbar = test::ModelProbe::Attach(contract::toolbar::kModelId);
  const Variant point = Variant::Object({{leave_menu::kPointX, 40}, {leave_menu::kPointY, 60}});
  // The user begins as host; for the second round the role passes to another member, and the flag
  // in the route must turn false.
  for (const bool host : {true, false}) {
    if (!host) meeting_.roster.SetRole("member-0", demo::Role::kHost);
    toolbar->SendAction(contract::toolbar::Action::kLeave, point);
    const Variant event = toolbar->routes.Last(contract::router::Event::kPage);
    EXPECT_EQ(event[contract::router::kScheme], contract::page::kLeaveMenu);
    // The point comes back unchanged with the flag added: 40, 60 and true in the first round.
    EXPECT_EQ(event[contract::router::kParam], Variant(point).Set(leave_menu::kCanEnd, host));
  }
  // The button only asks for the menu, so the meeting goes on after both rounds.
  EXPECT_TRUE(meeting_.in_meeting());
}

TEST_F(DemoMenuModelsTest, TheZoomBarShowsInTheMainWindowAndZoomsAsChosen) {
  Join(MeetingDirectory::kSharedScreenCode);
  const std::initializer_list<framework::Id> properties = {
      zoom::Property::kBarShown, zoom::Property::kTitle, zoom::Property::kMenu};
  const auto main = test::ModelProbe::Attach(zoom::kModelId, properties, demo::Module::kApp,
                                             ZoomBarOf(contract::WindowType::kMain));
  const auto secondary = test::ModelProbe::Attach(zoom::kModelId, properties, demo::Module::kApp,
                                                  ZoomBarOf(contract::WindowType::kSecondary));
  EXPECT_EQ(main->properties.Last(zoom::Property::kBarShown), true);
  EXPECT_EQ(main->properties.Last(zoom::Property::kTitle)[zoom::kTitleText],
            "You are viewing Priya Raman’s screen");
  // The other window is told nothing about a bar, not even that it is hidden.
  EXPECT_EQ(secondary->properties.Count(zoom::Property::kBarShown), 0);

  main->SendDoAction(zoom::Action::kChoose, Variant::Object({{zoom::kChosenId, 150}}));
  // The chosen id is a percentage: 150 becomes a scale of 1.5.
  EXPECT_EQ(*World::Get<demo::ScreenZoom>().scale, 1.5);
  main->SendDoAction(zoom::Action::kOpenMenu);
  const Variant menu = main->properties.Last(zoom::Property::kMenu);
  // Stays 0 if no entry is checked, which the comparison below would catch.
  int checked = 0;
  for (const Variant& entry : menu.AsArray()) {
    if (entry.GetBool(zoom::kEntryChecked)) checked = entry.GetInt32(zoom::kEntryId);
  }
  EXPECT_EQ(checked, 150);

  // An empty share ends the sharing, and the bar has to go without any action from the probe.
  meeting_.share.Set({});
  EXPECT_EQ(main->properties.Last(zoom::Property::kBarShown), false);
}

}  // namespace
