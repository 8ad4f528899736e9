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
  kRecord = 1,  // kLevel, kLine, kSource, kFunction, kContent. Sent from any thread.
};

inline constexpr char kLevel[] = "level";
inline constexpr char kLine[] = "line";
inline constexpr char kSource[] = "src";  // The source file.
inline constexpr char kFunction[] = "func";
inline constexpr char kContent[] = "content";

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
  kQueryNickname = 2,              // Answers kCustomNickname: the name last joined with.
  kQueryHardwareAcceleration = 5,  // Answers a bool.
};

inline constexpr char kCustomNickname[] = "custom_nickname";

}  // namespace settings_channel

namespace text_to_image_channel {

enum class Code {
  // The requests in reverse order, each with kBits (lent), kBytesPerPixel and kTotalBytes.
  kResults = 2,
};

enum class Event {
  kRequests = 0,  // Array of kNickname, kWidth, kHeight, kDeviceExtNum.
};

inline constexpr char kNickname[] = "nickname";
inline constexpr char kWidth[] = "width";
inline constexpr char kHeight[] = "height";
inline constexpr char kDeviceExtNum[] = "device_ext_num";
inline constexpr char kBits[] = "bits";
inline constexpr char kBytesPerPixel[] = "bits_pixel";
inline constexpr char kTotalBytes[] = "total_bytes";

}  // namespace text_to_image_channel
}  // namespace contract
