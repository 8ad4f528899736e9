#pragma once

#include "contract/model_id.h"

// The video tab of the settings: a preview of the chosen camera, the list of cameras and the video
// options, one of which is the beauty level's slider. The preview's own model is render_view's.
namespace contract::setting_video {

inline constexpr ModelId kModelId{61};

enum class Action {
  kSelectCamera = 0,  // String: the name of the camera chosen, as listed.
  // {kId}: a switch was toggled, the model knowing its new state; {kId: kBeautyRow, kBeautyLevel}.
  kChange = 7,
};

enum class Property {
  kCurrentCamera = 80025,  // String: a name of kCameras, the one that the preview shows.
  kCameras = 80026,        // Array of strings, the names in the order shown; empty for none.
  kItems = 80032,          // Array of row objects, in the order shown.
};

struct Contract {
  using Action = setting_video::Action;
  using Property = setting_video::Property;
};

// The rows that are not plain switches.
inline constexpr int kBeautyRow = 0;  // A slider, at kLevel.
inline constexpr int kTipsRow = 2;    // A switch with a tips button, which shows kTipButtonText.

// A row object.
inline constexpr char kId[] = "id";
inline constexpr char kName[] = "name";
inline constexpr char kDesc[] = "desc";
inline constexpr char kChecked[] = "checked";
inline constexpr char kEnabled[] = "enabled";  // True when absent.
inline constexpr char kLevel[] = "level";      // Integer, 0 to 100.
inline constexpr char kTipButtonText[] = "tip_button_text";
inline constexpr char kHoverTips[] = "hover_tips";
inline constexpr char kRedDotPath[] = "red_dot_path";  // String: the badge's path; none when empty.

inline constexpr char kBeautyLevel[] = "beauty_level";  // Unsigned integer: the slider's position.

}  // namespace contract::setting_video
