/*
 * Plays the interpreter against the language switch that lies over the video, with a recording
 * model in the place of the real one. The test publishes a switch state to the model, reads from
 * the view which half is blue and how both names are coloured, clicks, and then checks the new
 * look and the action that reached the model. The view turns before any answer comes, so the test
 * also publishes answers that agree and that disagree with the click.
 */
#include <gmock/gmock.h>

#include "hv/text.h"
#include "support/gui/driver.h"
#include "support/gui/test_window.h"
#include "support/runtime/recording_runtime.h"
#include "ui/inmeeting/simultaneous/simultaneous_speak_switch_view.h"
#include "uikit/view/view_holder.h"

namespace {

using namespace contract::interpretation;
using framework::Variant;
using test::Sent;
using testing::ElementsAre;

constexpr hv::Color kChosenText = 0xFFFFFFFF;
constexpr hv::Color kOtherText = 0xFF016EFF;

// The index picks from the language list: 0 is English, the left name, and 1 is Chinese, the right
// one.
Variant Switch(bool visible, int selected) {
  return Variant::Object({{kVisible, visible},
                          {kSelectedIndex, selected},
                          {kLanguages, Variant::Array({"English", "Chinese"})}});
}

// Which side shows as spoken, and the colours of the two names.
struct Look {
  bool left;
  hv::Color left_text;
  hv::Color right_text;
  bool operator==(const Look&) const = default;
};
constexpr Look kLeft{true, kChosenText, kOtherText};
constexpr Look kRight{false, kOtherText, kChosenText};

// The interpreter's switch over the meeting's video, on a recording model.
class SpeakSwitchTest : public testing::Test {
 protected:
  SpeakSwitchTest() { view_->Init({}, window_.get()); }

  // A Look records only whether the left half shows, so both halves or neither would pass for a
  // valid look without the first check.
  Look Shown() {
    EXPECT_NE(user_.IsShown("LeftBlue"), user_.IsShown("RightBlue")) << "one side at a time";
    return {user_.IsShown("LeftBlue"), user_.Find<IHVStatic>("LeftStatic")->GetTextColor(),
            user_.Find<IHVStatic>("RightStatic")->GetTextColor()};
  }

  // The order of the members counts: model_ is taken from runtime_, and view_ is made with model_,
  // so each must exist before the next.
  test::RecordingAppRuntime runtime_;
  const test::RecordingRuntime::ModelPtr model_ = runtime_.Model(kSwitchModelId);
  test::TestWindow window_{R"(<window size="400 200" background="stage"/>)"};
  ViewHolder<SimultaneousSpeakSwitchView> view_ = MakeView<SimultaneousSpeakSwitchView>(model_);
  test::Driver user_;
};

// A click shows the other language at once, without waiting for the model; the model's next word
// holds, also when it keeps the first.
TEST_F(SpeakSwitchTest, AClickTurnsAtOnceAndTheModelsNextWordHolds) {
  model_->Publish(SwitchProperty::kSpeakSwitch, Switch(true, 0));
  ASSERT_TRUE(user_.IsShown("SwitchSimBtn"));
  EXPECT_EQ(user_.TextOf("LeftStatic"), L"English");
  EXPECT_EQ(user_.TextOf("RightStatic"), L"Chinese");
  EXPECT_EQ(Shown(), kLeft);

  user_.Click("SwitchSimBtn");
  EXPECT_EQ(Shown(), kRight);
  EXPECT_THAT(model_->actions.Take(), ElementsAre(Sent(SwitchAction::kSpeakSwitchClick,
                                                       Variant::Object({{kSelectedIndex, 1}}))));
  // The same value as before the click. A view that skipped unchanged values would stay on the
  // right.
  model_->Publish(SwitchProperty::kSpeakSwitch, Switch(true, 0));
  EXPECT_EQ(Shown(), kLeft);

  user_.Click("SwitchSimBtn");
  model_->Publish(SwitchProperty::kSpeakSwitch, Switch(true, 1));
  // The model agreed on 1, so this click must go back to 0 and send that.
  user_.Click("SwitchSimBtn");
  EXPECT_EQ(Shown(), kLeft);
  EXPECT_EQ(model_->actions.Last(SwitchAction::kSpeakSwitchClick),
            Variant::Object({{kSelectedIndex, 0}}));

  model_->Publish(SwitchProperty::kSpeakSwitch, Switch(false, 0));
  EXPECT_FALSE(user_.IsShown("SwitchSimBtn"));
}

}  // namespace
