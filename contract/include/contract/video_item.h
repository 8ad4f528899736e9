#pragma once

#include "contract/model_id.h"

// One video tile. Every tile has a model of its own, attached with "window_type" and kType. The
// tile says whom it shows, and the model answers with kMemberInfo, then and after every change.
namespace contract::video_item {

inline constexpr ModelId kModelId{83};

enum class Type { kSmall = 0, kGrid = 1, kBig = 2 };

enum class Action {
  kShowMember = 1,  // kUserId and kStreamId; both are empty for nobody.
  kSetType = 2,     // Type. Precedes every kShowMember.
  // Big tile: where the picture lies. The keys of `display`.
  kDisplayChanged = 3,
  // Big tile: kParentWidth and kParentHeight, the room for the tiled watermark.
  kWatermarkRoomChanged = 4,
};

enum class Property {
  kMemberInfo = 240035,       // Object: the keys of `member`.
  kMirror = 240037,           // Bool.
  kReportDisplay = 240038,    // Command, true: asks for kDisplayChanged.
  kDebugText = 240040,        // String; empty hides it.
  kOverlaysChanged = 240042,  // Command, big tile: something new lies over the video.
  // These two count once the big tile has shown a screen.
  kZoomScale = 240043,      // Number: device pixels to one of the stream's; 0 fits the picture.
  kPanEnabled = 240044,     // Bool.
  kPanCursor = 240045,      // String: the path of a cursor file.
  kWatermarkSize = 240046,  // kWatermarkWidth, kWatermarkHeight.
  kHasLockButton = 240047,  // Bool: contract/video_lock.h.
};

// The data of each may hold kBackgroundColor.
enum class State { kEmpty = 1, kShown = 2, kWaiting = 3 };

inline constexpr char kType[] = "video_item_type";
inline constexpr char kUserId[] = "user_id";
inline constexpr char kStreamId[] = "stream_id";
inline constexpr char kRenderKey[] = "key";  // Number, with kShowMember: the tile's video area.
inline constexpr char kBackgroundColor[] = "background_color";  // "#RRGGBB", or empty for none.

// Logical pixels.
inline constexpr char kParentWidth[] = "parent_size_width";
inline constexpr char kParentHeight[] = "parent_size_height";
inline constexpr char kWatermarkWidth[] = "watermark_size_width";
inline constexpr char kWatermarkHeight[] = "watermark_size_height";
inline constexpr int kWatermarkCellSize = 218;

enum class NetworkQuality { kUnknown = 0, kGreat = 1, kNormal = 2, kBad = 3, kDisconnected = 4 };
enum class WatermarkType { kSingle = 0, kTiled = 1 };

// The whole object also goes to the models of the tile's microphone and avatar. A kStreamId in it
// replaces the one that the tile was given.
namespace member {

inline constexpr char kNickname[] = "nickname";
inline constexpr char kHasVideo[] = "video_stream";       // Bool.
inline constexpr char kStreamActive[] = "stream_active";  // Bool: false shows a spinner.
inline constexpr char kIsScreen[] = "screen";             // Bool.
inline constexpr char kIsMainView[] = "is_main_view";     // Bool: the big tile has the video.
inline constexpr char kSpeaking[] = "voice_activated";    // Bool.
inline constexpr char kHasMic[] = "has_audio_in_device";  // Bool.
inline constexpr char kHost[] = "host";                   // Bool.
inline constexpr char kCoHost[] = "co_host";              // Bool.
inline constexpr char kHostTip[] = "hover_host_icon_tips";
inline constexpr char kScreenTip[] = "hover_screen_icon_tips";
inline constexpr char kNetwork[] = "network_display_state_video";  // NetworkQuality.
inline constexpr char kIsInterpreter[] = "is_simultaneous";        // Bool.
inline constexpr char kLanguage[] = "remark";
inline constexpr char kPhoneCalling[] = "is_phone_calling";  // Bool.
inline constexpr char kPhoneCallingText[] = "phone_calling_text";
inline constexpr char kPaused[] = "is_screen_pause";  // Bool.
inline constexpr char kPauseText[] = "pause_text";
// A number, a blank and a name. Empty for no watermark.
inline constexpr char kWatermarkText[] = "watermark_id";
inline constexpr char kWatermarkType[] = "watermark_type";  // WatermarkType; tiled when missing.

}  // namespace member

// Doubles, in device pixels.
namespace display {

inline constexpr char kWidgetWidth[] = "video_widget_width";
inline constexpr char kWidgetHeight[] = "video_widget_height";
inline constexpr char kLeft[] = "video_display_left";
inline constexpr char kTop[] = "video_display_top";
inline constexpr char kWidth[] = "video_display_width";
inline constexpr char kHeight[] = "video_display_height";
inline constexpr char kActualScale[] = "video_actual_display_scale";  // Always 1.
inline constexpr char kScale[] = "video_first_src_scale";  // Against the first size shown.

}  // namespace display

struct Contract {
  using Action = video_item::Action;
  using Property = video_item::Property;
  using State = video_item::State;
};

}  // namespace contract::video_item
