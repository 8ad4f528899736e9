#pragma once

#include "demo/media/picture/look.h"
#include "xvisor/texture.h"

namespace demo {

// The room behind a person, 16 to 9. It is out of focus, so it is small and bears enlarging. The
// window is always on the left, which shows whether a picture is mirrored.
xvisor::TexturePtr PaintRoom(const Look& look);

}  // namespace demo
