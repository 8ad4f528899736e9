// The audio tab of the settings window, on recording models.

#include "contract/setting_audio.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "basalt/i18n.h"
#include "contract/setting.h"
#include "hv/button.h"
#include "hv/combo_box.h"
#include "hv/image.h"
#include "hv/range.h"
#include "setting_tab_fixture.h"
#include "ui/setting/audio/setting_audio_group.h"
#include "ui/setting/audio/setting_audio_view.h"

namespace {

namespace window = contract::setting;
using namespace contract::setting_audio;
using framework::Variant;
using test::Names;
using test::Sent;
using testing::ElementsAre;
using testing::IsEmpty;

// Keeps the order given and any value listed twice, which the test of the parser relies on.
Variant Levels(std::initializer_list<std::pair<int, const char*>> levels) {
  auto list = Variant::Array();
  for (const auto& [value, title] : levels) {
    list.Append(Variant::Object({{kValue, value}, {kTitle, title}}));
  }
  return list;
}

// The id is 3 in each such row, and a changed level is expected to come back with that id. The
// level is not checked against the list, so a test can ask for one that is missing.
Variant NoiseRow(int level, Variant levels) {
  return Variant::Object(
      {{kId, 3}, {kName, "Noise"}, {kLevel, level}, {kLevelList, std::move(levels)}});
}

// The speaker "Desk" and the microphone "Built-in", chosen, at these volumes.
void OneDeviceEach(test::RecordingViewModel& model, int speaker_volume, int microphone_volume) {
  model.Publish(Property::kSpeakers, Names({"Desk"}));
  model.Publish(Property::kSelectedSpeaker, "Desk");
  model.Publish(Property::kSpeakerVolume, speaker_volume);
  model.Publish(Property::kMicrophones, Names({"Built-in"}));
  model.Publish(Property::kSelectedMicrophone, "Built-in");
  model.Publish(Property::kMicrophoneVolume, microphone_volume);
}

class SettingAudioTab : public test::SettingTabTest {
 protected:
  // The callback publishes the model's first values, so each test decides which devices, volumes
  // and rows its tab opens with.
  void Open(std::function<void(test::RecordingViewModel&)> first_values) {
    OpenTab(window::Tab::kAudio, kModelId, "TabFrameAudio", std::move(first_values));
  }
  test::RecordingRuntime::ModelPtr Tab() { return runtime_.Model(kModelId); }
};

TEST_F(SettingAudioTab, ShowsTheDevicesAndSendsOnlyTheUsersChoices) {
  Open([](test::RecordingViewModel& model) {
    model.Publish(Property::kSpeakers, Names({"Desk", "Headset", "Monitor"}));
    model.Publish(Property::kSelectedSpeaker, "Headset");
    model.Publish(Property::kSpeakerTestButton,
                  Variant::Object({{kTitle, "Test speaker"}, {kToolTips, "Plays a tone"}}));
  });
  const auto speakers = user_.Find<IHVComboBox>("AudioList");
  ASSERT_EQ(speakers->GetItemCount(), 3);
  EXPECT_EQ(speakers->GetItemText(2), L"Monitor");
  // "Headset" is the second of three names, so its index is 1.
  EXPECT_EQ(speakers->GetCurSel(), 1);
  EXPECT_EQ(user_.TextOf("AudioTestButton"), L"Test speaker");
  // Filling the list and selecting an entry from the model's data must not be sent back as if the
  // user had chosen it.
  EXPECT_THAT(Tab()->actions.Take(), IsEmpty());

  user_.Click(speakers);
  // Down moves from "Headset" at index 1 to "Monitor" at index 2, and Return confirms it.
  user_.Press(VK_DOWN);
  user_.Press(VK_RETURN);
  user_.Click("AudioTestButton");
  // The current one again: the model has not reported the choice yet, so it is still "Headset".
  user_.Click(speakers);
  // Up goes back to "Headset". The choice is compared with the model's value, not with the entry
  // last picked, so it counts as no change and no third action is sent.
  user_.Press(VK_UP);
  user_.Press(VK_RETURN);
  EXPECT_THAT(Tab()->actions.Take(),
              ElementsAre(Sent(Action::kSelectSpeaker, "Monitor"), Sent(Action::kTestSpeaker)));

  // A selected name that is not listed selects the first entry.
  Tab()->Publish(Property::kSelectedSpeaker, "Gone");
  EXPECT_EQ(speakers->GetCurSel(), 0);
  EXPECT_THAT(Tab()->actions.Take(), IsEmpty());
}

// Both groups commit their volume as the pointer is released over the slider, and only then: the
// new volume goes once the model has it.
TEST_F(SettingAudioTab, EachVolumeIsCommittedOnReleaseAndOnlyTheOneThatMoved) {
  const struct {
    const char* slider;
    const char* test_button;
    Action sent;
    Property reported;
  } kGroups[] = {
      {"AudioVolumeSlider", "AudioTestButton", Action::kSpeakerVolume, Property::kSpeakerVolume},
      {"MicVolumeSlider", "MicTestButton", Action::kMicrophoneVolume, Property::kMicrophoneVolume}};
  // Both groups start at 30, so one check that the slider has moved serves them both, and a commit
  // of the wrong group would show up as an extra action.
  Open([](test::RecordingViewModel& model) { OneDeviceEach(model, 30, 30); });
  for (const auto& group : kGroups) {
    const auto slider = user_.Find<IHVSlider>(group.slider);
    user_.Drag(slider, {60, 0});
    const int position = slider->GetPos();
    // If the drag left the slider at 30 there would be no new volume to commit, so the test stops
    // here instead of failing later with a misleading message.
    ASSERT_NE(position, 30) << group.slider;
    EXPECT_THAT(Tab()->actions.Take(),
                ElementsAre(Sent(group.sent, static_cast<uint32_t>(position))))
        << group.slider;
    // The model now has the new volume. The next release finds the slider equal to it and has
    // nothing left to commit.
    Tab()->Publish(group.reported, position);
    user_.Click(group.test_button);  // Another release, over the same group.
    // The test button may send its own action, so the list need not be empty. What must not be in
    // it is this volume a second time.
    EXPECT_THAT(Tab()->actions.Take(),
                testing::Each(testing::Not(Sent(group.sent, static_cast<uint32_t>(position)))))
        << group.slider;
  }
}

// The speaker's group has no devices; a release over the other group commits only that one.
TEST_F(SettingAudioTab, AGroupWithoutDevicesShowsSoAndSendsNothing) {
  Open([](test::RecordingViewModel& model) {
    model.Publish(Property::kSpeakers, Variant::Array());
    // A volume of 80 is published although there is no speaker. The slider and the icon must show
    // 0 all the same.
    model.Publish(Property::kSpeakerVolume, 80);
    model.Publish(Property::kMicrophones, Names({"Built-in"}));
    model.Publish(Property::kSelectedMicrophone, "Built-in");
    model.Publish(Property::kMicrophoneVolume, 50);
  });
  const auto speakers = user_.Find<IHVComboBox>("AudioList");
  // The single entry is not a device but the text that says there is none, which is why the list
  // is disabled as well.
  ASSERT_EQ(speakers->GetItemCount(), 1);
  EXPECT_EQ(speakers->GetItemText(0), ZRLoadString(L"IDS_NO_DEVICE"));
  EXPECT_FALSE(speakers->IsEnabled());
  for (const char* name : {"AudioTestButton", "AudioOutputLevel", "AudioVolumeSlider"}) {
    EXPECT_FALSE(user_.Find<IHVControl>(name)->IsEnabled()) << name;
  }
  const auto speaker_slider = user_.Find<IHVSlider>("AudioVolumeSlider");
  EXPECT_EQ(speaker_slider->GetPos(), 0);
  EXPECT_EQ(user_.Find<IHVImage>("AudioVolumeState")->GetImagePath(),
            VolumeIconPath(0, /*enabled=*/false));

  const auto slider = user_.Find<IHVSlider>("MicVolumeSlider");
  // Only the microphone's slider is moved. The speaker's slider shows 0 while its model value is
  // 80, and this release must not send that difference.
  user_.Drag(slider, {60, 0});
  const int position = slider->GetPos();
  ASSERT_NE(position, 50);
  EXPECT_EQ(user_.Find<IHVImage>("MicVolumeState")->GetImagePath(),
            VolumeIconPath(position, /*enabled=*/true));
  // Each release sends again until the model reports the new volume.
  user_.Click("MicTestButton");
  // The first volume comes from the drag, the second from the click on the test button, whose
  // release is also over the group. That commit comes before the button's own action.
  EXPECT_THAT(Tab()->actions.Take(),
              ElementsAre(Sent(Action::kMicrophoneVolume, static_cast<uint32_t>(position)),
                          Sent(Action::kMicrophoneVolume, static_cast<uint32_t>(position)),
                          Sent(Action::kTestMicrophone)));
  Tab()->Publish(Property::kMicrophoneVolume, position);
  user_.Click("MicTestButton");
  EXPECT_THAT(Tab()->actions.Take(), ElementsAre(Sent(Action::kTestMicrophone)));
  // The speaker's slider has stayed at 0 through the whole exchange in the other group.
  EXPECT_EQ(speaker_slider->GetPos(), 0);
}

// A group whose devices go and come back shows the model's volume again, not the 0 it showed
// meanwhile.
TEST_F(SettingAudioTab, AGroupWhoseDevicesComeBackShowsItsVolumeAgain) {
  // The two volumes differ, so a group that came back with the other one's value would be noticed.
  Open([](test::RecordingViewModel& model) { OneDeviceEach(model, 30, 60); });
  const struct {
    const char* slider;
    Property devices;
    const char* device;
    int volume;
  } kGroups[] = {{"AudioVolumeSlider", Property::kSpeakers, "Desk", 30},
                 {"MicVolumeSlider", Property::kMicrophones, "Built-in", 60}};
  for (const auto& group : kGroups) {
    SCOPED_TRACE(group.slider);
    const auto slider = user_.Find<IHVSlider>(group.slider);
    EXPECT_EQ(slider->GetPos(), group.volume);
    Tab()->Publish(group.devices, Variant::Array());
    user_.RunUntilIdle();
    EXPECT_EQ(slider->GetPos(), 0);
    EXPECT_FALSE(slider->IsEnabled());
    // Only the device list is published again, not the volume. The 30 or 60 expected below must
    // therefore come from the value the model already had.
    Tab()->Publish(group.devices, Names({group.device}));
    user_.RunUntilIdle();
    EXPECT_EQ(slider->GetPos(), group.volume);
    EXPECT_TRUE(slider->IsEnabled());
  }
  // Setting the slider to 0 and back is done by the view, so it must not be committed as a change
  // of volume.
  EXPECT_THAT(Tab()->actions.Take(), IsEmpty()) << "nothing the user did";
}

TEST_F(SettingAudioTab, TheMicrophonesVolumeCanBeDisabled) {
  Open([](test::RecordingViewModel& model) {
    model.Publish(Property::kMicrophones, Names({"Built-in"}));
    model.Publish(Property::kMicrophoneVolume, 70);
    model.Publish(Property::kMicrophoneLevel, 40);
    model.Publish(Property::kMicrophoneEnabled, false);
  });
  // The slider is disabled although a microphone is listed: kMicrophoneEnabled is a condition of
  // its own, besides having a device. The slider's volume still picks no numbered icon, as the
  // disabled one takes its place.
  EXPECT_FALSE(user_.Find<IHVSlider>("MicVolumeSlider")->IsEnabled());
  EXPECT_EQ(user_.Find<IHVImage>("MicVolumeState")->GetImagePath(),
            VolumeIconPath(70, /*enabled=*/false));
  EXPECT_EQ(user_.Find<IHVProgressBar>("MicOutputLevel")->GetPos(), 40);
  // A volume of another kind changes nothing.
  Tab()->Publish(Property::kMicrophoneVolume, "loud");
  Tab()->Publish(Property::kMicrophoneEnabled, true);
  // "loud" is a string, not a number, so the slider keeps its 70 instead of falling to 0, and it
  // can be used again once the microphone is enabled.
  EXPECT_EQ(user_.Find<IHVSlider>("MicVolumeSlider")->GetPos(), 70);
  EXPECT_TRUE(user_.Find<IHVSlider>("MicVolumeSlider")->IsEnabled());
}

TEST_F(SettingAudioTab, RowsAreSwitchesSeparatorsAndAChoiceOfLevels) {
  Open([](test::RecordingViewModel& model) {
    // Three kinds of row in one list: the first has no levels and becomes a switch, the second has
    // kIsSwitch false and shows no name, and the third has levels and becomes a combo box.
    model.Publish(
        Property::kItems,
        Variant::Array({Variant::Object({{kId, 1}, {kName, "Auto volume"}, {kChecked, true}}),
                        Variant::Object({{kId, 0}, {kIsSwitch, false}, {kName, "Hidden"}}),
                        NoiseRow(2, Levels({{1, "Low"}, {2, "High"}}))}));
  });
  EXPECT_FALSE(user_.IsShown(test::Text(L"Hidden")));
  const auto noise = user_.Find<IHVComboBox>("NoiseReductionList");
  ASSERT_EQ(noise->GetItemCount(), 2);
  EXPECT_EQ(noise->GetItemText(0), L"Low");
  // Level 2 is the second entry, so the selected index is 1. Levels and indexes are different
  // numbers here.
  EXPECT_EQ(noise->GetCurSel(), 1);

  user_.Click("ButtonSwitch");
  user_.Click(noise);
  user_.Press(VK_UP);
  user_.Press(VK_RETURN);
  // The switch sends only its id, without a new state. The combo box sends the level of the entry,
  // so picking "Low" at index 0 sends level 1.
  EXPECT_THAT(Tab()->actions.Take(),
              ElementsAre(Sent(Action::kChange, Variant::Object({{kId, 1}})),
                          Sent(Action::kChange, Variant::Object({{kId, 3}, {kLevel, 1}}))));

  // Other levels of the same number: the reused row shows the new titles; a level not listed
  // selects none.
  Tab()->Publish(Property::kItems,
                 Variant::Array({NoiseRow(5, Levels({{1, "Gentle"}, {2, "Strong"}}))}));
  user_.RunUntilIdle();
  // The combo box found earlier is still used here, which works because the row is reused. With
  // the same number of levels, the titles have to be compared to notice the change. Level 5 is in
  // neither entry, so none is selected.
  EXPECT_EQ(noise->GetItemText(0), L"Gentle");
  EXPECT_EQ(noise->GetItemText(1), L"Strong");
  EXPECT_EQ(noise->GetCurSel(), IHVComboBox::kNoSelection);
}

// Else the settings' list would take the release as a click on the row, and the keyboard with it.
TEST_F(SettingAudioTab, TheLevelsKeepTheKeyboardAfterTheirListIsClosed) {
  Open([](test::RecordingViewModel& model) {
    model.Publish(Property::kItems,
                  Variant::Array({NoiseRow(2, Levels({{1, "Low"}, {2, "High"}}))}));
  });
  const auto noise = user_.Find<IHVComboBox>("NoiseReductionList");
  // Up moves from "High" to "Low", so closing the list also makes a choice: index 0 is selected
  // and exactly one change, to level 1, is sent.
  test::OpenAndCloseWithTheKeyboardLeft(user_, noise, test::Text(L"Low"), VK_UP);
  EXPECT_EQ(noise->GetCurSel(), 0);
  EXPECT_THAT(Tab()->actions.Take(),
              ElementsAre(Sent(Action::kChange, Variant::Object({{kId, 3}, {kLevel, 1}}))));
}

TEST_F(SettingAudioTab, TipsShowOverTheTestButtonAndTheListWhileThePointerStays) {
  Open([](test::RecordingViewModel& model) {
    model.Publish(Property::kSpeakers, Names({"Desk"}));
    model.Publish(Property::kMicrophones, Names({"Built-in"}));
    model.Publish(Property::kSpeakerTestButton,
                  Variant::Object({{kTitle, "Test speaker"}, {kToolTips, "Plays a tone"}}));
    model.Publish(Property::kMicrophoneTips, "The microphone that others hear");
  });
  // The pointer is taken away first and any bubble is awaited gone, so the hover that follows is a
  // fresh entry over the button.
  user_.MoveAway();
  user_.WaitUntilGone("TipsBubble");
  user_.Hover("AudioTestButton");
  EXPECT_EQ(user_.TextOf("TipsBubble/Content"), L"Plays a tone");
  // The tip leaves the window active: it shows tips only while it is.
  EXPECT_EQ(GetActiveWindow(), user_.WaitUntilShown("SettingMainWnd")->GetHwnd());
  // The microphone's test button has no tips: leaving the speaker's hides its, and none comes.
  user_.Hover("MicTestButton");
  user_.WaitUntilGone("TipsBubble");
  // The tips of the list come from kMicrophoneTips, whereas those of the test button are part of
  // the button's own data.
  user_.Hover("MicList");
  EXPECT_EQ(user_.TextOf("TipsBubble/Content"), L"The microphone that others hear");
}

TEST(SettingAudioRow, ATwiceListedLevelKeepsItsPlaceAndTakesTheLaterTitle) {
  // Level 1 is listed as "Low" and later as "Soft". The result is (1, "Soft"), (2, "High"): the
  // later title replaces the earlier one in the first place, and no third entry is added.
  const AudioSettingRow row =
      ParseAudioSettingRow(NoiseRow(1, Levels({{1, "Low"}, {2, "High"}, {1, "Soft"}})));
  EXPECT_THAT(row.levels, ElementsAre(std::pair<int, std::string>(1, "Soft"),
                                      std::pair<int, std::string>(2, "High")));
  // Without a level, the list is not read.
  auto no_level = NoiseRow(1, Levels({{1, "Low"}}));
  no_level.Remove(kLevel);
  EXPECT_THAT(ParseAudioSettingRow(no_level).levels, IsEmpty());
  // A row with nothing but an id counts as a switch, so kIsSwitch has to be given as false to get
  // anything else.
  EXPECT_TRUE(ParseAudioSettingRow(Variant::Object({{kId, 4}})).is_switch);
}

TEST(SettingAudioVolumeIcon, FollowsTheVolumeUnlessDisabled) {
  // The values lie around the steps between icons: 0 has one of its own, 33 and 65 share the
  // middle one, and 66 is the first with "_3". When disabled, each of them gives the same
  // "_disable" ending.
  const std::vector<std::pair<int, const wchar_t*>> cases = {
      {0, L"_0"}, {10, L"_1"}, {33, L"_2"}, {65, L"_2"}, {66, L"_3"}, {100, L"_3"}};
  for (const auto& [volume, suffix] : cases) {
    EXPECT_TRUE(VolumeIconPath(volume, true).ends_with(std::wstring(suffix) + L".png")) << volume;
    EXPECT_TRUE(VolumeIconPath(volume, false).ends_with(L"_disable.png")) << volume;
  }
}

}  // namespace
