#pragma once

#include "contract/model_id.h"

// One participant's microphone icon. Each has a model object of its own.
namespace contract::mic {

inline constexpr ModelId kModelId{27};

enum class Action {
  kUpdate = 1,  // The audio data: whatever record the host has of the participant.
};

enum class State {
  kMuted = 1,  // kConnectType.
  // kConnectType and kVolume. The icon rises to the volume once and falls back, so the state is
  // entered again for as long as there is sound.
  kSpeaking = 2,
};

inline constexpr char kUserId[] = "user_id";  // Of the audio data.
inline constexpr char kConnectType[] = "connect_type";
inline constexpr char kVolume[] = "volume";  // 0 to kFullVolume; more counts as that.

inline constexpr int kFullVolume = 12;

// Any other value is a telephone too.
enum class ConnectType { kComputer = 1, kTelephone = 2 };

struct Contract {
  using Action = mic::Action;
  using State = mic::State;
};

}  // namespace contract::mic
