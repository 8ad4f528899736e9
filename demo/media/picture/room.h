#pragma once

#include "demo/media/picture/look.h"
#include "xvisor/texture.h"

namespace demo {

inline constexpr SIZE kRoomSize = {384, 216};

// The room behind a person, 16 to 9, at `size`. It is out of focus, so it is small and bears
// enlarging. The window is always on the left, which shows whether a picture is mirrored.
xvisor::TexturePtr PaintRoom(const Look& look, SIZE size = kRoomSize);

// The size to paint the room at for a picture of `shown`: that size itself, so that it is laid on
// without a resampled copy, unless it is larger than a room needs to be.
SIZE RoomSizeFor(SIZE shown);

}  // namespace demo
