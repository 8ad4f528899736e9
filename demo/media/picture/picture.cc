/*
 * Chooses the picture for a stream by the kind of its id: slides for a screen, otherwise a person
 * on camera.
 */
#include "demo/media/picture/picture.h"

#include "demo/media/picture/camera_picture.h"
#include "demo/media/picture/slide_picture.h"
#include "demo/media/stream_id.h"

namespace demo {

std::unique_ptr<Picture> Picture::ForStream(std::string_view stream_id, float beauty) {
  if (IsScreenStream(stream_id)) return std::make_unique<SlidePicture>();
  if (IsLocalCameraStream(stream_id)) {
    return std::make_unique<CameraPicture>(LookOfLocalCamera(stream_id, beauty), /*own=*/true);
  }
  // An id that gets here must be at least as long as the prefix, or substr throws.
  return std::make_unique<CameraPicture>(LookOfUser(stream_id.substr(kCameraStreamPrefix.size())));
}

}  // namespace demo
