#include "demo/media/picture/picture.h"

#include "demo/media/picture/camera_picture.h"
#include "demo/media/picture/slide_picture.h"
#include "demo/media/stream_id.h"

namespace demo {

std::unique_ptr<Picture> Picture::ForStream(std::string_view stream_id) {
  if (IsScreenStream(stream_id)) return std::make_unique<SlidePicture>();
  const bool is_own_camera = !stream_id.starts_with(kCameraStreamPrefix);
  const std::string_view user_id =
      is_own_camera ? std::string_view() : stream_id.substr(kCameraStreamPrefix.size());
  return std::make_unique<CameraPicture>(LookOfUser(user_id), is_own_camera);
}

}  // namespace demo
