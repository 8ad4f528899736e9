#pragma once

#include "contract/model_id.h"

// The layout of a meeting without video: a grid of members.
namespace contract::audio_layout {

inline constexpr ModelId kModelId{12};

enum class Property {
  kMembers = 120009,  // Array. Each entry goes to a tile's model as it is.
};

struct Contract {
  using Property = audio_layout::Property;
};

}  // namespace contract::audio_layout

// One tile of it. Each has a model of its own, and shows other members as the grid scrolls.
namespace contract::audio_item {

inline constexpr ModelId kModelId{82};

enum class Action {
  kShowMember = 1,  // An entry of audio_layout::Property::kMembers.
};

enum class Property {
  // The keys below. The whole object also goes to the models of the microphone and the avatar.
  kMemberInfo = 120017,
};

inline constexpr char kUserId[] = "user_id";
inline constexpr char kNickname[] = "nickname";  // When empty, kUserId is shown.
// 1 great, 2 normal, 3 bad, 4 disconnected; any other number hides the icon.
inline constexpr char kNetwork[] = "network_display_state_audio";
inline constexpr char kHost[] = "host";                      // Bool.
inline constexpr char kCoHost[] = "co_host";                 // Bool.
inline constexpr char kIsInterpreter[] = "is_simultaneous";  // Bool.
inline constexpr char kInterpreterTip[] = "simultaneous_tooltip";
inline constexpr char kSpeaking[] = "voice_activated";  // Bool.
// "#RRGGBB": the speaker's outline. When empty, the outline stays as it is.
inline constexpr char kOutlineColor[] = "border_color";
inline constexpr char kPhoneCalling[] = "is_phone_calling";        // Bool.
inline constexpr char kPhoneCallingText[] = "phone_calling_text";  // Only the first counts.
inline constexpr char kHasMic[] = "has_audio_in_device";           // Bool.

struct Contract {
  using Action = audio_item::Action;
  using Property = audio_item::Property;
};

}  // namespace contract::audio_item

// The line above the grid that names who is speaking.
namespace contract::audio_speakers {

inline constexpr ModelId kModelId{88};

enum class Property {
  kText = 190161,     // kTitle and kNames, shown with nothing between them.
  kVisible = 190162,  // Bool.
};

inline constexpr char kTitle[] = "title";
inline constexpr char kNames[] = "members_text";

struct Contract {
  using Property = audio_speakers::Property;
};

}  // namespace contract::audio_speakers
