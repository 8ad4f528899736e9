// The demo's model of the live window, with a probe in place of the view.

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "basalt/timer.h"
#include "contract/live.h"
#include "demo/account/account.h"
#include "demo/live/live_stream.h"
#include "demo/meeting/meeting.h"
#include "support/demo/demo_world.h"
#include "support/demo/model_probe.h"

namespace demo {
namespace {

using namespace contract::live;
using framework::Variant;
using test::ModelProbe;

// The defaults give a secret and leave the play address empty, which the model accepts, so a case
// spells out just the field it is about.
Variant Form(std::string_view id, std::string_view title, std::string_view push_url,
             std::string_view secret = "key", std::string_view play_url = "") {
  return Variant::Object({{kPushId, id},
                          {kPushTitle, title},
                          {kPushUrl, push_url},
                          {kPushSecret, secret},
                          {kPlayUrl, play_url}});
}

// The members are built before the constructor's body runs: the clock, then the world, then the
// stream and the probe. The probe is therefore already listening when the body signs in and joins,
// and it is the first to go at the end. A member that needs the world must be declared after
// world_.
class LiveModelTest : public testing::Test {
 protected:
  LiveModelTest() {
    World::Get<Account>().SignIn(Account::Identity::kPersonal);
    World::Get<Meeting>().Join({.code = MeetingDirectory::kOrdinaryCode});
  }

  basalt::ManualClock clock_;
  test::DemoWorld world_;
  LiveStream& live_ = World::Get<LiveStream>();
  const std::shared_ptr<ModelProbe> window_ = ModelProbe::Attach(
      kModelId, {Property::kTargetForm, Property::kShowTargetForm, Property::kTargets,
                 Property::kStartEnabled, Property::kPreview});
};

// Each case breaks one field and names the flag that must be raised for it. The form must come
// back with the title as typed, so a refusal doesn't cost the user their input.
TEST_F(LiveModelTest, EachFieldOfATargetIsChecked) {
  const struct {
    Variant form;
    const char* shown;
  } faults[] = {
      {Form("a", "", "rtmp://push.example/live"), kShowPushTitleError},
      // Twenty-one characters beyond ASCII weigh more than forty.
      {Form("a", "一二三四五六七八九十一二三四五六七八九十一", "rtmp://push.example/live"),
       kShowPushTitleError},
      {Form("a", "Channel", "http://push.example/live"), kShowPushUrlError},
      {Form("a", "Channel", "rtmp://"), kShowPushUrlError},
      {Form("a", "Channel", "rtmps://push.example/live", ""), kShowPushSecretError},
      {Form("a", "Channel", "rtmp://push.example/live", "key", "watch.example"), kShowPlayUrlError},
  };
  for (const auto& fault : faults) {
    window_->SendAction(Action::kSaveTarget, fault.form);
    const Variant form = window_->properties.Last(Property::kTargetForm);
    EXPECT_TRUE(form.GetBool(fault.shown)) << fault.form;
    EXPECT_EQ(form.GetStr(kPushTitle), fault.form.GetStr(kPushTitle));
  }
  EXPECT_TRUE(live_.state->targets.empty());

  // The last form published belongs to the last refused case. Nothing has been saved under the id
  // "a" yet, so Delete stays hidden.
  EXPECT_FALSE(window_->properties.Last(Property::kTargetForm).GetBool(kShowDelete))
      << "a new server has nothing to delete";

  // Twenty of these characters pass where twenty-one were refused, which pins the limit from both
  // sides: at a weight of two each, 40 fits and 42 does not. The save also closes the form.
  window_->SendAction(Action::kSaveTarget, Form("a", "一二三四五六七八九十一二三四五六七八九十",
                                                "rtmp://push.example/live"));
  EXPECT_EQ(live_.state->targets.size(), 1u);
  EXPECT_EQ(window_->properties.Last(Property::kShowTargetForm), false);

  // A saved server whose change is refused keeps its Delete.
  window_->SendAction(Action::kSaveTarget, Form("a", "", "rtmp://push.example/live"));
  // The same empty title was refused in the first case too, but now "a" is among the targets.
  // Delete depends on what is stored, not on whether the form is valid.
  EXPECT_TRUE(window_->properties.Last(Property::kTargetForm).GetBool(kShowDelete));
}

TEST_F(LiveModelTest, AtMostThreeServersAndAtLeastOneDestination) {
  for (const char* id : {"a", "b", "c"}) {
    window_->SendAction(Action::kSaveTarget, Form(id, "Channel", "rtmp://push.example/live"));
  }
  EXPECT_EQ(window_->properties.Last(Property::kTargets).GetBool(kEnableAdd), false);
  // The action is sent although Add is disabled, so the model has to keep the limit of three
  // itself and not rely on the button.
  window_->SendAction(Action::kSaveTarget, Form("d", "Channel", "rtmp://push.example/live"));
  EXPECT_EQ(live_.state->targets.size(), 3u);

  // This counts on the own page and the three servers starting switched on: four toggles then
  // leave no destination, and the start is disabled. A server that started switched off would be
  // turned on here instead.
  window_->SendAction(Action::kToggleOwnTarget);
  for (const char* id : {"a", "b", "c"}) {
    window_->SendAction(Action::kToggleTarget, Variant::Object({{kPushId, id}}));
  }
  EXPECT_EQ(window_->properties.Last(Property::kStartEnabled), false);
  window_->SendAction(Action::kDeleteTarget, Variant::Object({{kPushId, "b"}}));
  EXPECT_EQ(live_.state->targets.size(), 2u);
}

TEST_F(LiveModelTest, AMemberGoesIntoTheSlotThatWaits) {
  // The index sent with kChooseMember is a position in the roster, so 5 must name the same member
  // here and in the actions below.
  const std::string colleague = World::Get<Meeting>().roster.members()[5].id;
  window_->SendAction(Action::kChooseMember, 5);  // No slot waits: nothing moves.
  EXPECT_NE(live_.state->layout[2], colleague);

  // Choosing a slot makes it wait, and the preview shows this at the same index as the layout. The
  // next chosen member fills the slot, and its type goes back to video.
  window_->SendAction(Action::kChooseSlot, 2);
  const Variant preview = window_->properties.Last(Property::kPreview);
  EXPECT_EQ(preview[2].GetInt32(kVideoType), static_cast<int>(VideoType::kWaitingForMember));
  EXPECT_TRUE(preview[2].GetBool(kIsFocus));
  window_->SendAction(Action::kChooseMember, 5);
  EXPECT_EQ(live_.state->layout[2], colleague);
  EXPECT_EQ(window_->properties.Last(Property::kPreview)[2].GetInt32(kVideoType),
            static_cast<int>(VideoType::kVideo));
}

}  // namespace
}  // namespace demo
