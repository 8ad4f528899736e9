#pragma once

#include "contract/model_id.h"

// The audio tab of the settings: a speaker and a microphone group, each with its device list, a
// test button, a level meter and a volume slider, and below them a list of options.
namespace contract::setting_audio {

inline constexpr ModelId kModelId{103};

enum class Action {
  kSelectSpeaker = 0,     // String: the name of the speaker chosen, as listed.
  kSelectMicrophone = 1,  // String: the name of the microphone chosen, as listed.
  kMicrophoneVolume = 2,  // Unsigned integer: the slider's position.
  kSpeakerVolume = 3,     // Unsigned integer: the slider's position.
  kTestSpeaker = 4,       // None: the test button was pressed.
  kTestMicrophone = 5,    // None: the test button was pressed.
  // {kId}: a switch was toggled, the model knowing its new state; {kId, kLevel}: a level chosen.
  kChange = 6,
  kRowSelected = 7,  // {kId}.
};

enum class Property {
  kSelectedMicrophone = 120072,  // String: a name of kMicrophones.
  kMicrophones = 120073,         // Array of strings, the names in the order shown; empty for none.
  kSelectedSpeaker = 120074,     // String: a name of kSpeakers.
  kSpeakers = 120075,            // Array of strings, the names in the order shown; empty for none.
  kSpeakerLevel = 120076,        // Integer, 0 to 100: what the speaker plays now.
  kMicrophoneLevel = 120077,     // Integer, 0 to 100: what the microphone hears now.
  kMicrophoneVolume = 120078,    // Integer, 0 to 100.
  kSpeakerVolume = 120079,       // Integer, 0 to 100.
  kMicrophoneTestButton = 120080,  // {kTitle, kToolTips}.
  kMicrophoneTips = 120081,        // String: the tool tip of the microphone list.
  kSpeakerTestButton = 120082,     // {kTitle, kToolTips}.
  kMicrophoneEnabled = 120083,     // Bool: whether the microphone's volume can be set by hand.
  kSpeakerTips = 120084,           // String: the tool tip of the speaker list.
  kItems = 120085,                 // Array of row objects, in the order shown.
};

struct Contract {
  using Action = setting_audio::Action;
  using Property = setting_audio::Property;
};

// Of a test button.
inline constexpr char kTitle[] = "title";
inline constexpr char kToolTips[] = "tool_tips";

// A row object. A row whose kIsSwitch is false is a separator, and has id 0; one with kLevelList
// is a choice among levels; any other a switch.
inline constexpr char kId[] = "id";
inline constexpr char kName[] = "name";
inline constexpr char kDesc[] = "desc";
inline constexpr char kChecked[] = "checked";
inline constexpr char kEnabled[] = "enabled";     // True when absent.
inline constexpr char kIsSwitch[] = "is_switch";  // True when absent.
inline constexpr char kHoverTips[] = "hover_tips";
inline constexpr char kLevel[] = "level";  // Integer: the kValue of the level chosen.
// Array of {kTitle, kValue: integer}, read only with kLevel.
inline constexpr char kLevelList[] = "level_list";
inline constexpr char kValue[] = "value";

}  // namespace contract::setting_audio
