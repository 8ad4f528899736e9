// The demo's models of the floating window, with a probe in place of each view.

#include <gtest/gtest.h>

#include "basalt/timer.h"
#include "contract/floating.h"
#include "contract/pages.h"
#include "contract/router.h"
#include "contract/video_item.h"
#include "demo/account/account.h"
#include "demo/meeting/meeting.h"
#include "support/demo/demo_world.h"
#include "support/demo/model_probe.h"

namespace demo {
namespace {

namespace floating = contract::float_speaking;
namespace tile = contract::video_item;
namespace speakers = contract::speaking_members;
namespace active = contract::active_speaker;
namespace user_list = contract::video_user_list;
using floating::Mode;
using framework::Variant;
using test::ModelProbe;

// Joins a real demo meeting and stands in for the window's view: the tests send the actions a view
// would send and read the last value each property had.
class FloatingModels : public testing::Test {
 protected:
  FloatingModels() {
    World::Get<Account>().SignIn(Account::Identity::kPersonal);
    meeting_.Join({.code = MeetingDirectory::kOrdinaryCode});
  }

  Variant Visible() const { return window_->properties.Last(floating::Property::kVisible); }
  Variant ShownMode() const { return window_->properties.Last(floating::Property::kMode); }

  // The order of these members matters. The world must exist before meeting_ and window_ are set
  // up from it, and the probe is attached before the constructor's body signs in and joins, so it
  // is there for all that the join publishes.
  basalt::ManualClock clock_;
  test::DemoWorld world_;
  Meeting& meeting_ = World::Get<Meeting>();
  Roster& roster_ = meeting_.roster;
  std::shared_ptr<ModelProbe> window_ = ModelProbe::Attach(
      floating::kModelId, {floating::Property::kVisible, floating::Property::kMode,
                           floating::Property::kInitialPosition});
};

TEST_F(FloatingModels, TheWindowShowsWhileTheMeetingIsOutOfSight) {
  const auto line = ModelProbe::Attach(speakers::kModelId);
  EXPECT_EQ(Visible(), false);
  EXPECT_EQ(window_->properties.Last(floating::Property::kInitialPosition),
            Variant::Object({{floating::kIsDefaultPosition, true}}));

  // The speaking line's model reports the minimised meeting here, yet the window's model is the
  // one that turns visible. This action carries an object, while the window's own action of that
  // name takes a bare bool.
  line->SendAction(speakers::Action::kMeetingMinimized,
                   Variant::Object({{speakers::kMinimized, true}}));
  EXPECT_EQ(Visible(), true);
  // Another program in front of the meeting changes nothing; the meeting coming back does.
  window_->SendAction(floating::Action::kMeetingActivated, false);
  EXPECT_EQ(Visible(), true);
  window_->SendAction(floating::Action::kMeetingActivated, true);
  EXPECT_EQ(Visible(), false);

  // The user's own share shows the window although the meeting has just come to the front; a share
  // by another member hides it again.
  meeting_.share.Set({.member_id = roster_.me().id});
  EXPECT_EQ(Visible(), true);
  meeting_.share.Set({.member_id = "member-1"});
  EXPECT_EQ(Visible(), false);
}

TEST_F(FloatingModels, TheChosenModeNeedsACameraAndLastsOneMeeting) {
  EXPECT_EQ(ShownMode(), Variant(Mode::kSpeakingMembers));
  window_->SendAction(floating::Action::kModeChosen, Mode::kVideoList);
  EXPECT_EQ(ShownMode(), Variant(Mode::kVideoList));
  // This mode is no choice a user can make: the action is ignored and the video list stays.
  window_->SendAction(floating::Action::kModeChosen, Mode::kSpeakingMembersOnly);
  EXPECT_EQ(ShownMode(), Variant(Mode::kVideoList));

  // Runs over a copy, so the loop does not depend on the roster's list while SetCamera changes its
  // members.
  for (const Member& member : std::vector(roster_.members())) roster_.SetCamera(member.id, false);
  EXPECT_EQ(ShownMode(), Variant(Mode::kSpeakingMembersOnly));
  // One camera is enough to bring back the video list, so the choice was kept while all cameras
  // were off.
  roster_.SetCamera("member-2", true);
  EXPECT_EQ(ShownMode(), Variant(Mode::kVideoList));

  // The meeting is left while minimised with a mode chosen, so both would show after the join if
  // either outlived the meeting.
  window_->SendAction(floating::Action::kMeetingMinimized, true);
  meeting_.Leave();
  meeting_.Join({.code = MeetingDirectory::kOrdinaryCode});
  EXPECT_EQ(ShownMode(), Variant(Mode::kSpeakingMembers));
  EXPECT_EQ(Visible(), false);
}

TEST_F(FloatingModels, TheContentsFollowTheMeeting) {
  const auto line = ModelProbe::Attach(
      speakers::kModelId, {speakers::Property::kSpeakers, speakers::Property::kMicVisible});
  const auto speaker = ModelProbe::Attach(active::kModelId, {active::Property::kSpeaker});
  const auto list = ModelProbe::Attach(user_list::kModelId, {user_list::Property::kMembers});
  EXPECT_EQ(line->properties.Last(speakers::Property::kSpeakers).GetStr(speakers::kTitle), "");

  // This one change of level has to reach two models: the line gets the name and the active
  // speaker gets the id.
  roster_.SetSpeakingLevel("member-1", 60);
  EXPECT_EQ(line->properties.Last(speakers::Property::kSpeakers),
            Variant::Object({{speakers::kTitle, "Speaking: "},
                             {speakers::kMembersText, roster_.Find("member-1")->name}}));
  EXPECT_EQ(speaker->properties.Last(active::Property::kSpeaker).GetStr(tile::kUserId), "member-1");
  // The list holds every member in the roster, the user included, whether they speak or not.
  EXPECT_EQ(list->properties.Last(user_list::Property::kMembers).size(), roster_.members().size());

  // The state is read first because the click toggles it; the check holds whether the microphone
  // starts on or off.
  const bool mic_on = roster_.me().mic_on;
  line->SendAction(speakers::Action::kMicClicked);
  EXPECT_NE(roster_.me().mic_on, mic_on);
  EXPECT_EQ(line->properties.Last(speakers::Property::kMicVisible)[speakers::kVisible], true);

  // Minimising first makes the window visible, so the last check shows that the double click
  // itself ends that state.
  window_->SendAction(floating::Action::kMeetingMinimized, true);
  list->SendAction(user_list::Action::kDoubleClicked,
                   Variant::Object({{tile::kUserId, "member-1"}, {tile::kStreamId, "x"}}));
  // The way back is a route to the meeting page with the flag to bring it to the top, sent through
  // the list's own model.
  const Variant route = list->routes.Last(contract::router::Event::kPage);
  EXPECT_EQ(route.GetStr(contract::router::kScheme), contract::page::kInMeeting);
  EXPECT_EQ(route[contract::router::kActionFlag], contract::router::kBringToTop);
  EXPECT_EQ(Visible(), false);
}

}  // namespace
}  // namespace demo
