// What the meeting window's tiles really have on the screen.
#pragma once

#include <string_view>

#include "support/gui/driver.h"

namespace test {

// The shown tile with that name on its plate; the largest, when there are several.
hv::Ref<IHVFrame> FindTile(std::wstring_view name);
int CountTiles();

xvisor::TexturePtr PixelsOf(IHVFrame* frame);
// `point` counts from the frame's corner, in device pixels.
xvisor::Color ColorAt(IHVFrame* frame, POINT point);
// In percent. Both are of one size.
int ShareOfChangedPixels(const xvisor::Texture& a, const xvisor::Texture& b);
int CountPixels(IHVFrame* frame, bool (*matches)(int red, int green, int blue));

// The demo's rooms and slides are bright, and a tile without video is dark.
bool HasPicture(IHVFrame* tile);
// Until every shown video area has a picture.
void WaitForVideo(Driver& user, Driver::Where where = Driver::Where::current());

}  // namespace test
