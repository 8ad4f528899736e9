#pragma once

// Channel::kMediaEngine: the UI lends the engine one Direct2D target for each video area, and the
// engine draws a stream into it when it is asked to. An area is named by kRootViewId and a stream
// by kVideoViewId, both strings. Sizes are device pixels and colours 0xRRGGBB.
namespace contract::media_engine {

// All are sent on the main thread, and all but kIsDriverBlocked carry kRootViewId.
enum class Code {
  // kVideoViewId, kRenderTarget (ID2D1BitmapRenderTarget*), kWidth, kHeight, kBindBackground.
  // The picture belongs at the target's origin; the target may be larger.
  kBind = 0,
  kUnbind = 1,  // kVideoViewId.
  // Draw the newest frame before answering. The UI has called BeginDraw and will call EndDraw. The
  // target must not be used at any other time, because another thread reads it.
  kDraw = 2,
  kStart = 4,  // Follows kBind at once, with the same object.
  // kVideoViewId, kWidth, kHeight. A zoomed area asks for a square of the stream's larger edge,
  // with the picture in its middle.
  kSetSize = 5,
  kSetScaleType = 6,   // kVideoViewId, kScaleType (ScaleType).
  kSetMirror = 8,      // kVideoViewId, kMirror.
  kSetBackground = 9,  // kBackground.
  // kRenderTarget. What was made with the previous one may belong to a lost device.
  kReplaceTarget = 10,
  kRebind = 11,           // kOldVideoViewId, kNewVideoViewId.
  kIsDriverBlocked = 12,  // kManufacturer, kDriverVersion. Answers a bool.
};

enum class Event {
  kFrameReady = 0,  // kRootViewId. The UI answers with kDraw when it has time.
  // kStreamId, kRenderWidth, kRenderHeight, after each bind. Despite the names, kRenderHeight is
  // the horizontal extent and kRenderWidth the vertical one.
  kStreamSize = 1,
};

enum class ScaleType {
  kFit = 2,   // The whole picture, with the background beside it.
  kFill = 3,  // The whole area, with the picture cut.
};

inline constexpr char kRootViewId[] = "root_view_id";
inline constexpr char kVideoViewId[] = "video_view_id";
inline constexpr char kOldVideoViewId[] = "old_video_view_id";
inline constexpr char kNewVideoViewId[] = "new_video_view_id";
inline constexpr char kRenderTarget[] = "render_target";
inline constexpr char kWidth[] = "width";
inline constexpr char kHeight[] = "height";
inline constexpr char kBindBackground[] = "bkg_color";
inline constexpr char kBackground[] = "background_color";
inline constexpr char kScaleType[] = "scale_type";
inline constexpr char kMirror[] = "mirror";
inline constexpr char kManufacturer[] = "manufacture_name";
inline constexpr char kDriverVersion[] = "driver_version";
inline constexpr char kStreamId[] = "stream_id";
inline constexpr char kRenderWidth[] = "render_width";
inline constexpr char kRenderHeight[] = "render_height";

}  // namespace contract::media_engine
