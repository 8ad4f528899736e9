#pragma once

#include "xvisor/texture.h"

namespace demo {

// What the user's own camera shows behind the person in place of the room: a virtual background.
// Null for the room. Main thread only.
void SetOwnCameraBackground(xvisor::TexturePtr background);
const xvisor::TexturePtr& OwnCameraBackground();

}  // namespace demo
