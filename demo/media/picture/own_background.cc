/*
 * Holds the one background texture that the setter replaces and CameraPicture::Paint reads for the
 * user's own camera.
 */
#include "demo/media/picture/own_background.h"

#include <utility>

namespace demo {
namespace {

xvisor::TexturePtr& Current() {
  // Never deleted, so no destructor releases the texture at exit.
  static xvisor::TexturePtr* background = new xvisor::TexturePtr();
  return *background;
}

}  // namespace

void SetOwnCameraBackground(xvisor::TexturePtr background) { Current() = std::move(background); }

const xvisor::TexturePtr& OwnCameraBackground() { return Current(); }

}  // namespace demo
