// The demo's models of the audio and video settings, with a probe in place of each view.

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "basalt/timer.h"
#include "contract/render_view.h"
#include "contract/setting_audio.h"
#include "contract/setting_video.h"
#include "demo/application/preferences.h"
#include "demo/meeting/devices.h"
#include "demo/video/stage.h"
#include "support/demo/demo_world.h"
#include "support/demo/model_probe.h"

namespace demo {
namespace {

namespace audio = contract::setting_audio;
namespace video = contract::setting_video;
namespace preview = contract::render_view;
using framework::Variant;
using test::ModelProbe;

// Tests the models behind the audio and video settings without any window: a probe sends the
// actions a view would send and keeps the properties that come back. An action is followed to
// where it takes effect, which may be the selected device, a stored preference or the preview's
// model, as well as to the property the tab shows. Changes also go the other way, when devices are
// unplugged under an attached model. The clock is manual, so a device test's level moves only when
// a test advances it.
class SettingModels : public testing::Test {
 protected:
  // Asks World on each call, so that no reference is kept across world_.Restart().
  static Devices& devices() { return World::Get<Devices>(); }

  // Names the properties that the tests read from the probe. The using enum stays inside the
  // function because the audio and video enums both have a kItems.
  static std::shared_ptr<ModelProbe> AttachAudio() {
    using enum audio::Property;
    return ModelProbe::Attach(audio::kModelId, {kSelectedMicrophone, kMicrophones, kSelectedSpeaker,
                                                kSpeakers, kSpeakerLevel, kMicrophoneLevel,
                                                kSpeakerVolume, kMicrophoneEnabled, kItems});
  }
  static std::shared_ptr<ModelProbe> AttachVideo() {
    using enum video::Property;
    return ModelProbe::Attach(video::kModelId, {kCurrentCamera, kCameras, kItems});
  }

  basalt::ManualClock clock_;
  test::DemoWorld world_;
};

TEST_F(SettingModels, AudioChoicesChangeTheDevicesAndLastOverARestart) {
  auto tab = AttachAudio();
  const std::string headset = devices().microphones.all()[1].name;
  tab->SendAction(audio::Action::kSelectMicrophone, headset);
  // A name that is not in the list is ignored: the first speaker is still selected below.
  tab->SendAction(audio::Action::kSelectSpeaker, "No such speaker");
  tab->SendAction(audio::Action::kSpeakerVolume, 25u);
  EXPECT_EQ(tab->properties.Last(audio::Property::kSelectedMicrophone), headset);
  EXPECT_EQ(devices().speakers.selected(), &devices().speakers.all()[0]);
  tab->SendAction(audio::Action::kChange, Variant::Object({{audio::kId, 3}, {audio::kLevel, 2}}));
  // Level 9 is refused and the 2 before it stays, as the check after the restart shows. Ids count
  // from 1 and the list from 0, so id 3 is found at index 2.
  tab->SendAction(audio::Action::kChange, Variant::Object({{audio::kId, 3}, {audio::kLevel, 9}}));
  // Lets go of the probe before the restart, so no view stays attached to a model of the old
  // state.
  tab.reset();

  world_.Restart();
  tab = AttachAudio();
  EXPECT_EQ(tab->properties.Last(audio::Property::kSelectedMicrophone), headset);
  EXPECT_EQ(tab->properties.Last(audio::Property::kSpeakerVolume), 25);
  EXPECT_EQ(tab->properties.Last(audio::Property::kItems)[2][audio::kLevel], 2);
}

TEST_F(SettingModels, ATestMovesTheLevelUntilItIsStoppedOrItsDeviceGoes) {
  const auto tab = AttachAudio();
  tab->SendAction(audio::Action::kTestMicrophone);
  clock_.Advance(500);
  // More than three values show a level that keeps moving, where a single jump would give only one
  // or two.
  EXPECT_GT(tab->properties.Count(audio::Property::kMicrophoneLevel), 3);
  EXPECT_GT(tab->properties.Last(audio::Property::kMicrophoneLevel).AsInt32(), 0);
  EXPECT_EQ(tab->properties.Last(audio::Property::kSpeakerLevel), 0);

  // Plug() takes the whole list of devices, so an empty one removes every microphone, the one
  // under test included.
  devices().microphones.Plug({});
  EXPECT_EQ(tab->properties.Last(audio::Property::kMicrophoneLevel), 0);
  EXPECT_EQ(tab->properties.Last(audio::Property::kMicrophones), Variant::Array());
  // Counted after the drop to 0. If the count is the same half a second later, the test has really
  // stopped and is not just repeating zeros.
  const int levels = tab->properties.Count(audio::Property::kMicrophoneLevel);
  clock_.Advance(500);
  EXPECT_EQ(tab->properties.Count(audio::Property::kMicrophoneLevel), levels);
  // Without a device there is nothing to test, nor a volume to set.
  tab->SendAction(audio::Action::kTestMicrophone);
  tab->SendAction(audio::Action::kMicrophoneVolume, 10u);
  clock_.Advance(500);
  EXPECT_EQ(tab->properties.Count(audio::Property::kMicrophoneLevel), levels);
  // The volume of 10 was not stored: no integer is found under its key.
  EXPECT_FALSE(World::Get<Preferences>().Get("microphone_volume").IsInteger());
}

TEST_F(SettingModels, TheAutomaticMicrophoneVolumeLocksTheSlider) {
  const auto tab = AttachAudio();
  EXPECT_EQ(tab->properties.Last(audio::Property::kMicrophoneEnabled), true);
  // A change that carries only an id flips that row's switch, here from off to on.
  tab->SendAction(audio::Action::kChange, Variant::Object({{audio::kId, 1}}));
  EXPECT_EQ(tab->properties.Last(audio::Property::kMicrophoneEnabled), false);
  EXPECT_EQ(tab->properties.Last(audio::Property::kItems)[0][audio::kChecked], true);
}

TEST_F(SettingModels, VideoChoicesChangeTheCameraTheMirrorAndTheBeauty) {
  const auto tab = AttachVideo();
  // The mirror is observed on the preview's own model, to show that the setting reaches beyond the
  // settings tab.
  const auto shown = ModelProbe::Attach(preview::kModelId, {preview::Property::kMirror});
  const std::string usb = devices().cameras.all()[1].name;
  tab->SendAction(video::Action::kSelectCamera, usb);
  EXPECT_EQ(devices().cameras.selected(), &devices().cameras.all()[1]);
  EXPECT_EQ(tab->properties.Last(video::Property::kCurrentCamera), usb);

  EXPECT_EQ(shown->properties.Last(preview::Property::kMirror), true);
  tab->SendAction(video::Action::kChange, Variant::Object({{video::kId, 1}}));
  EXPECT_EQ(shown->properties.Last(preview::Property::kMirror), false);

  // A level above the range is cut to its upper end, so 140 becomes 100 both in the preferences
  // and in the row.
  tab->SendAction(video::Action::kChange,
                  Variant::Object({{video::kId, video::kBeautyRow}, {video::kBeautyLevel, 140u}}));
  EXPECT_EQ(World::Get<Preferences>().Get(kBeautyLevel), 100);
  EXPECT_EQ(tab->properties.Last(video::Property::kItems)[0][video::kLevel], 100);

  devices().cameras.Plug({});
  EXPECT_EQ(tab->properties.Last(video::Property::kCameras), Variant::Array());
  // With no camera left the current name is empty and does not keep the last choice.
  EXPECT_EQ(tab->properties.Last(video::Property::kCurrentCamera), "");
}

}  // namespace
}  // namespace demo
