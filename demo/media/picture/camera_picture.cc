/*
 * Paints a camera frame in two layers: the background stretched over the whole canvas, then the
 * person in front of it, posed for the frame's time.
 */
#include "demo/media/picture/camera_picture.h"

#include <chrono>

#include "demo/media/picture/own_background.h"
#include "demo/media/picture/person.h"
#include "demo/media/picture/room.h"

namespace demo {

void CameraPicture::Paint(xvisor::Canvas& canvas, int64_t frame) const {
  const xvisor::TexturePtr& background = own_ ? OwnCameraBackground() : nullptr;
  if (background) {
    canvas.DrawTexture(*background, {0, 0, canvas.width(), canvas.height()});
  } else {
    const SIZE size = RoomSizeFor(canvas.size());
    // The room is kept from frame to frame and painted again only when the wanted size changes,
    // since PaintRoom draws and blurs the whole sheet.
    if (!room_ || room_->width() != size.cx || room_->height() != size.cy) {
      room_ = PaintRoom(look_, size);
    }
    canvas.DrawTexture(*room_, {0, 0, canvas.width(), canvas.height()});
  }

  const auto width = static_cast<float>(native_size().cx);
  const auto height = static_cast<float>(native_size().cy);
  // Frame 150 stands for 150 * 20 ms = 3 s.
  const std::chrono::duration<double> time = std::chrono::milliseconds(frame * kFrameMs);
  DrawPerson(Sketch(canvas, width).At({width / 2, height}), look_, time.count());
}

}  // namespace demo
