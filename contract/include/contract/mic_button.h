#pragma once

#include "contract/model_id.h"

// The face of the user's microphone button, in the toolbars and in the floating window. Its clicks
// go to the models of those windows.
namespace contract::mic_button {

inline constexpr ModelId kModelId{38};

enum class Action {
  kActivated = 0,  // kFloatingButton. The toolbars' view sends nothing.
};

enum class Property {
  kAudioData = 170039,  // Handed on to the model of contract/mic.h.
  kToolTip = 170040,    // String: of the floating button.
};

// Each may come with kText.
enum class State {
  kNoAudio = 0,
  kMicOn = 1,
  kMicMuted = 2,
  kPhoneOn = 3,
  kPhoneMuted = 4,
  kBlank = 5,
};

inline constexpr int kFloatingButton = 1;

inline constexpr char kText[] = "text";  // The toolbar buttons' caption; empty leaves it.
// Bool, in what the floating window hands to the button's view.
inline constexpr char kVisible[] = "visible";

struct Contract {
  using Action = mic_button::Action;
  using Property = mic_button::Property;
  using State = mic_button::State;
};

}  // namespace contract::mic_button
