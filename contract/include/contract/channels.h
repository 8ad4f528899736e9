#pragma once

// The event channels. On each, the UI sends a `Code` and hears an `Event`. The larger ones have a
// header of their own.
namespace contract {

// Of the application runtime.
enum class Channel {
  kLog = 1,
  kStatistics = 2,
  kMediaEngine = 3,
  kSettings = 4,
  kRouter = 5,      // router.h
  kWindowDrag = 7,  // window_drag.h
  kTextToImage = 10,
  kIdentity = 11,
  kNavigator = 13,  // navigator.h
};

// Of the sign-in runtime.
enum class LoginChannel {
  kRouter = 0,
  kNavigator = 1,
};

// In the context that a model is attached with. Int64: names the view in router and navigator
// events.
inline constexpr char kViewContext[] = "view_context";

namespace log_channel {

enum class Code {
  kRecord = 1,  // "level", "line", "src", "func", "content". Sent from any thread.
};

}  // namespace log_channel

namespace statistics_channel {

enum class Code {
  kReport = 1,  // kEvent, kData.
};

inline constexpr char kEvent[] = "statistics_event";  // String: what happened.
inline constexpr char kData[] = "stat_data";          // Object: its details.

// The details of "d2d_create_fail": strings of what could not be made, and of its HRESULT.
inline constexpr char kFailedPart[] = "reason";
inline constexpr char kFailureResult[] = "hr";

}  // namespace statistics_channel

namespace settings_channel {

enum class Code {
  kQueryNickname = 2,              // Answers "custom_nickname": the name last joined with.
  kQueryHardwareAcceleration = 5,  // Answers a bool.
};

}  // namespace settings_channel

namespace text_to_image_channel {

enum class Code {
  // The requests in reverse order, each with "bits" (lent), "bits_pixel" and "total_bytes".
  kResults = 2,
};

enum class Event {
  kRequests = 0,  // Array of "nickname", "width", "height", "device_ext_num".
};

}  // namespace text_to_image_channel
}  // namespace contract
