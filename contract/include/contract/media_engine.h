#pragma once

// Channel::kMediaEngine: the UI lends the engine one Direct2D target for each video area, and the
// engine draws a stream into it when it is asked to. An area is named by "root_view_id" and a
// stream by "video_view_id", both strings. Sizes are device pixels and colours 0xRRGGBB.
namespace contract::media_engine {

// All are sent on the main thread, and all but kIsDriverBlocked carry "root_view_id".
enum class Code {
  // "video_view_id", "render_target" (ID2D1BitmapRenderTarget*), "width", "height", "bkg_color".
  // The picture belongs at the target's origin; the target may be larger.
  kBind = 0,
  kUnbind = 1,  // "video_view_id".
  // Draw the newest frame before answering. The UI has called BeginDraw and will call EndDraw. The
  // target must not be used at any other time, because another thread reads it.
  kDraw = 2,
  kStart = 4,  // Follows kBind at once, with the same object.
  // "video_view_id", "width", "height". A zoomed area asks for a square of the stream's larger
  // edge, with the picture in its middle.
  kSetSize = 5,
  kSetScaleType = 6,   // "video_view_id", "scale_type" (ScaleType).
  kSetMirror = 8,      // "video_view_id", "mirror".
  kSetBackground = 9,  // "background_color".
  // "render_target". What was made with the previous one may belong to a lost device.
  kReplaceTarget = 10,
  kRebind = 11,           // "old_video_view_id", "new_video_view_id".
  kIsDriverBlocked = 12,  // "manufacture_name", "driver_version". Answers a bool.
};

enum class Event {
  kFrameReady = 0,  // "root_view_id". The UI answers with kDraw when it has time.
  // "stream_id", "render_width", "render_height", after each bind. Despite the names,
  // "render_height" is the horizontal extent and "render_width" the vertical one.
  kStreamSize = 1,
};

enum class ScaleType {
  kFit = 2,   // The whole picture, with the background beside it.
  kFill = 3,  // The whole area, with the picture cut.
};

}  // namespace contract::media_engine
