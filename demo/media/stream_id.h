// The stream ids that the demo's media engine understands. Any other id is a camera's name: the
// user's own camera, which always shows the same person, in the room of that camera.
#pragma once

#include <string>
#include <string_view>

namespace demo {

inline constexpr std::string_view kCameraStreamPrefix = "camera:";
inline constexpr std::string_view kScreenStreamPrefix = "screen:";

// A member in a room, 1280 x 720. The looks of both follow from `user_id`.
inline std::string CameraStreamId(std::string_view user_id) {
  return std::string(kCameraStreamPrefix).append(user_id);
}

// The slides that a member shares, 1920 x 1080.
inline std::string ScreenStreamId(std::string_view user_id) {
  return std::string(kScreenStreamPrefix).append(user_id);
}

inline bool IsScreenStream(std::string_view stream_id) {
  return stream_id.starts_with(kScreenStreamPrefix);
}

// A camera of this computer, named as the device is.
inline bool IsLocalCameraStream(std::string_view stream_id) {
  return !stream_id.starts_with(kCameraStreamPrefix) && !IsScreenStream(stream_id);
}

}  // namespace demo
