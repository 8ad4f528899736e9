/*
 * Drives the audio page for two device groups, speakers and microphones, with the same methods
 * working on either through an AudioGroup. Volume, device and option actions don't publish what
 * they change: they write to the shared device lists or the preferences, and the change signals of
 * those lead to PublishDevices, PublishVolume and PublishItems. Tests differ, as their state lives
 * in the group itself and changes in SetTesting. One repeating timer serves both groups and runs
 * while at least one test is on.
 */
#include <array>
#include <cmath>
#include <string>

#include "basalt/timer.h"
#include "contract/setting_audio.h"
#include "demo/application/preferences.h"
#include "demo/core/model.h"
#include "demo/core/text.h"
#include "demo/meeting/devices.h"

namespace demo {
namespace {

using namespace contract::setting_audio;

// Preference keys. Property and Action have members spelled like the first two, so the scope tells
// a stored key from what is published or received.
constexpr char kSpeakerVolume[] = "speaker_volume";
constexpr char kMicrophoneVolume[] = "microphone_volume";
constexpr char kAutoAdjustMicrophone[] = "auto_adjust_microphone";
constexpr char kNoiseSuppression[] = "noise_suppression";
constexpr int kDefaultSpeakerVolume = 70;
constexpr int kDefaultMicrophoneVolume = 60;

// Row ids that PublishItems sends to the page and Change matches when a row comes back.
constexpr int kAutoAdjustRow = 1;
constexpr int kNoiseRow = 3;

struct NoiseLevel {
  int value;
  const char* title;
};
constexpr std::array<NoiseLevel, 4> kNoiseLevels = {{{0, "IDS_DEMO_SETTING_NOISE_AUTO"},
                                                     {1, "IDS_DEMO_SETTING_NOISE_LOW"},
                                                     {2, "IDS_DEMO_SETTING_NOISE_MEDIUM"},
                                                     {3, "IDS_DEMO_SETTING_NOISE_HIGH"}}};

constexpr int kLevelTickMs = 80;

// What a test tone or a voice gives at one moment, 0 to 1: syllables that rise and fall.
double LoudnessAt(int tick) {
  // The fast sine peaks about every 4.5 ticks; the slow one swells over about 27 and scales those
  // peaks by 0.2 to 1. Tick 2 gives about 0.985 * 0.778 = 0.766.
  const double syllable = std::abs(std::sin(tick * 0.7)) * (0.6 + 0.4 * std::sin(tick * 0.23));
  // The floor of 0.15 keeps the loudness above zero between syllables. Tick 2 ends at 0.15 + 0.85
  // * 0.766, about 0.80.
  return std::clamp(0.15 + 0.85 * syllable, 0.0, 1.0);
}

// One of the two groups: the devices of a kind, their volume and the test that runs on them.
struct AudioGroup {
  DeviceList& devices;
  const char* volume_preference;
  int default_volume;
  // Where this group's values are published. speaker_ and microphone_ fill these by position, so
  // swapping two of them still compiles but sends values to the wrong property.
  Property list, selected, volume, level, test_button, tips;
  const char* test_title;
  const char* stop_title;
  const char* test_tips;
  const char* list_tips;
  bool testing = false;
};

// The audio tab. The devices are the world's, so that the toolbar's menus agree; the volumes and
// options are preferences. A test makes the group's level meter follow a tone or the voice.
class SettingAudioModel : public ModelOf<Contract> {
 public:
  SettingAudioModel() {
    On(Action::kSelectSpeaker, [this](const Variant& name) { Select(speaker_, name.AsStr()); });
    On(Action::kSelectMicrophone,
       [this](const Variant& name) { Select(microphone_, name.AsStr()); });
    On(Action::kSpeakerVolume, [this](const Variant& volume) { SetVolume(speaker_, volume); });
    On(Action::kMicrophoneVolume,
       [this](const Variant& volume) { SetVolume(microphone_, volume); });
    On(Action::kTestSpeaker, [this] { ToggleTest(speaker_); });
    On(Action::kTestMicrophone, [this] { ToggleTest(microphone_); });
    On(Action::kChange, &SettingAudioModel::Change);
    for (AudioGroup* group : {&speaker_, &microphone_}) {
      // The group pointer is captured by value, since the loop variable is gone when the signal
      // fires; the member it points to lives as long as the model.
      Follow(group->devices.changed, [this, group] { PublishDevices(*group); });
    }
    Follow(preferences_.changed, [this] {
      for (AudioGroup* group : {&speaker_, &microphone_}) PublishVolume(*group);
      PublishItems();
    });
  }

 private:
  // Covers the buttons, tips and resting meters; the lists, volumes and option rows come from the
  // handlers registered in the constructor.
  void OnAttach() override {
    for (AudioGroup* group : {&speaker_, &microphone_}) {
      PublishTestButton(*group);
      Publish(group->tips, Text(group->list_tips));
      Publish(group->level, 0);
    }
  }

  int VolumeOf(const AudioGroup& group) const {
    return preferences_.Get(group.volume_preference).AsInt32(group.default_volume);
  }
  bool AdjustsMicrophone() const { return preferences_.Get(kAutoAdjustMicrophone).AsBool(); }
  // Inside the class this name hides the struct NoiseLevel, which is why loops over kNoiseLevels
  // here use auto.
  int NoiseLevel() const { return preferences_.Get(kNoiseSuppression).AsInt32(0); }

  // The page knows devices by name, the list by id. With two devices of the same name the first
  // one wins, and an unknown name changes nothing.
  void Select(AudioGroup& group, const std::string& name) {
    for (const Device& device : group.devices.all()) {
      if (device.name == name) return group.devices.Select(device.id);
    }
  }

  void SetVolume(AudioGroup& group, const Variant& volume) {
    if (!volume.IsInteger() || !group.devices.selected()) return;
    // Clamped before it is stored, because VolumeOf reads the value back unchecked: 130 is kept as
    // 100, -5 as 0.
    preferences_.Set(group.volume_preference, std::clamp<int64_t>(volume.AsInt64(), 0, 100));
  }

  void ToggleTest(AudioGroup& group) {
    if (group.devices.selected()) SetTesting(group, !group.testing);
  }

  // Starts or ends a test and keeps the shared timer in step. Calling it with the state already in
  // force does nothing, so PublishDevices may call it on each change without a device.
  void SetTesting(AudioGroup& group, bool testing) {
    if (group.testing == testing) return;
    group.testing = testing;
    PublishTestButton(group);
    // PublishLevels skips a group that isn't testing, so without this the meter would stay at its
    // last reading.
    if (!testing) Publish(group.level, 0);
    // Read after group.testing has changed: ending one test leaves the timer running for the
    // other, and ending the last one stops it.
    const bool any = speaker_.testing || microphone_.testing;
    if (any && !level_timer_.IsRunning()) {
      level_timer_.StartRepeating(kLevelTickMs, [this] { PublishLevels(); });
    } else if (!any) {
      level_timer_.Stop();
    }
  }

  void PublishLevels() {
    ++tick_;
    for (AudioGroup* group : {&speaker_, &microphone_}) {
      if (!group->testing) continue;
      // Shifts the microphone along the curve, so that two tests at once don't move in step.
      const int offset = group == &speaker_ ? 0 : 5;
      // The level scales with the volume. At tick_ 2 a speaker at 70 shows 0.801 * 70, rounded to
      // 56; a microphone at 60 reads the curve at 7 and shows 59.
      Publish(group->level,
              static_cast<int>(std::lround(LoudnessAt(tick_ + offset) * VolumeOf(*group))));
    }
  }

  void Change(const Variant& change) {
    const int id = change.GetInt32(kId, -1);
    // Flips the stored option and ignores any state in the message, so a repeated message flips it
    // back.
    if (id == kAutoAdjustRow) return preferences_.Set(kAutoAdjustMicrophone, !AdjustsMicrophone());
    if (id != kNoiseRow || !change.Has(kLevel)) return;
    // Only a value listed in kNoiseLevels is stored; -1, the fallback, is not among them.
    const int level = change.GetInt32(kLevel, -1);
    if (std::ranges::any_of(kNoiseLevels,
                            [level](const auto& known) { return known.value == level; }))
      preferences_.Set(kNoiseSuppression, level);
  }

  // Republishes all that depends on the group's device list. With no device selected, a running
  // test is ended and the selected name is sent as an empty string.
  void PublishDevices(AudioGroup& group) {
    auto names = Variant::Array();
    for (const Device& device : group.devices.all()) names.Append(device.name);
    const Device* selected = group.devices.selected();
    // A test ends with its device.
    if (!selected) SetTesting(group, false);
    Publish(group.list, names);
    Publish(group.selected, selected ? selected->name : std::string());
    PublishVolume(group);
  }

  void PublishVolume(AudioGroup& group) {
    Publish(group.volume, VolumeOf(group));
    // The microphone's volume is enabled only while automatic adjustment is off, so this has to be
    // sent again whenever preferences change.
    if (&group == &microphone_) Publish(Property::kMicrophoneEnabled, !AdjustsMicrophone());
  }

  void PublishTestButton(const AudioGroup& group) {
    Publish(group.test_button,
            Variant::Object({{kTitle, Text(group.testing ? group.stop_title : group.test_title)},
                             {kToolTips, Text(group.test_tips)}}));
  }

  void PublishItems() {
    auto levels = Variant::Array();
    for (const auto& level : kNoiseLevels) {
      levels.Append(Variant::Object({{kTitle, Text(level.title)}, {kValue, level.value}}));
    }
    // The middle row has id 0 and no text, and Change ignores that id. The rows are rebuilt as a
    // whole each time, so the page gets the switch and the noise level together.
    Publish(Property::kItems,
            Variant::Array(
                {Variant::Object({{kId, kAutoAdjustRow},
                                  {kName, Text("IDS_DEMO_SETTING_AUTO_ADJUST_MICROPHONE")},
                                  {kDesc, Text("IDS_DEMO_SETTING_AUTO_ADJUST_MICROPHONE_DESC")},
                                  {kChecked, AdjustsMicrophone()}}),
                 Variant::Object({{kId, 0}, {kIsSwitch, false}}),
                 Variant::Object({{kId, kNoiseRow},
                                  {kName, Text("IDS_DEMO_SETTING_NOISE")},
                                  {kDesc, Text("IDS_DEMO_SETTING_NOISE_DESC")},
                                  {kLevel, NoiseLevel()},
                                  {kLevelList, levels}})}));
  }

  Devices& devices_ = World::Get<Devices>();
  Preferences& preferences_ = World::Get<Preferences>();
  // Both groups bind to lists inside devices_, so devices_ must stay declared above them: members
  // are initialized in order of declaration.
  AudioGroup speaker_{devices_.speakers,
                      kSpeakerVolume,
                      kDefaultSpeakerVolume,
                      Property::kSpeakers,
                      Property::kSelectedSpeaker,
                      Property::kSpeakerVolume,
                      Property::kSpeakerLevel,
                      Property::kSpeakerTestButton,
                      Property::kSpeakerTips,
                      "IDS_DEMO_SETTING_TEST_SPEAKER",
                      "IDS_DEMO_SETTING_STOP_TEST",
                      "IDS_DEMO_SETTING_TEST_SPEAKER_TIPS",
                      "IDS_DEMO_SETTING_SPEAKER_LIST_TIPS"};
  AudioGroup microphone_{devices_.microphones,
                         kMicrophoneVolume,
                         kDefaultMicrophoneVolume,
                         Property::kMicrophones,
                         Property::kSelectedMicrophone,
                         Property::kMicrophoneVolume,
                         Property::kMicrophoneLevel,
                         Property::kMicrophoneTestButton,
                         Property::kMicrophoneTips,
                         "IDS_DEMO_SETTING_TEST_MICROPHONE",
                         "IDS_DEMO_SETTING_STOP_TEST",
                         "IDS_DEMO_SETTING_TEST_MICROPHONE_TIPS",
                         "IDS_DEMO_SETTING_MICROPHONE_LIST_TIPS"};
  // Declared after the groups and therefore destroyed before them, as its callback uses them.
  basalt::Timer level_timer_;
  // Shared by both groups and not reset between tests, so a new test picks up the curve where the
  // last one stopped.
  int tick_ = 0;
};

const ModelRegistration<SettingAudioModel> kRegistration(kModelId);

}  // namespace
}  // namespace demo
