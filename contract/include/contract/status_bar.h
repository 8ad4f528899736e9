#pragma once

#include "contract/model_id.h"

// The bar along the top of a meeting window. The full bar's model is attached with "window_type".
namespace contract::status_bar {

inline constexpr ModelId kModelId{23};
// The second window's reduced bar, which knows only the first three properties.
inline constexpr ModelId kSimpleModelId{22};

enum class Action {
  kTips = 10,
  // kHovered and kFromIcon. The model decides when a bubble opens and closes.
  kNetworkHover = 13,
  kInfoHover = 14,
  kCheckNetwork = 15,  // The link in the network bubble.
  kStopSharedAudio = 16,
};

enum class Property {
  kFullScreenTip = 190091,      // String.
  kExitFullScreenTip = 190092,  // String: the same button's, while it is checked.
  kTitle = 190093,              // String.

  kQualityTipsAllowed = 190070,  // Bool: F1 opens the quality window.
  kTime = 190079,                // kTime and kVisible.
  kTimeTip = 190080,             // String.
  kTipsButtonTip = 190090,       // String.
  kNetwork = 190098,             // kNetworkState.
  kNetworkDetails = 190099,      // Object of contract/network_details.h.
  kSharedAudio = 190100,         // kSharingAudio, kSharingAudioTip and kIsSender.
  kInfoBubble = 190101,          // kVisible.
  kMessage = 190103,             // Command: kContent and kShowTimeMs, under the information icon.
};

inline constexpr char kHovered[] = "hover_flag";  // Bool: the pointer came, or went.
inline constexpr char kFromIcon[] = "from_icon";  // Bool: false for the bubble itself.
inline constexpr char kVisible[] = "visibility";  // Bool.
inline constexpr char kTime[] = "time";
// 1 great, 2 normal, 3 bad, 4 disconnected; any other number hides the icon.
inline constexpr char kNetworkState[] = "network_display_state";
inline constexpr char kSharingAudio[] = "is_sharing_screen_audio";  // Bool.
inline constexpr char kSharingAudioTip[] = "sharing_screen_audio_tips";
inline constexpr char kIsSender[] = "is_sender";  // Bool: the user may stop it.
inline constexpr char kContent[] = "content";
inline constexpr char kShowTimeMs[] = "show_time_ms";  // Without it, until it is clicked.

struct Contract {
  using Action = status_bar::Action;
  using Property = status_bar::Property;
};

}  // namespace contract::status_bar
