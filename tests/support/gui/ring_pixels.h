// Whether a picture of an element shows its focus ring.
#pragma once

#include <string>
#include <vector>

#include "xvisor/texture.h"

namespace test {

// The places of a ring along the edges of `shot` where no pixel has its `color`: the middle of
// each side, and each corner, however round. A ring drawn whole has at each place a pixel that it
// covers nearly all of, whatever the scale and the smoothing of its bends, which a picture without
// it, or with a corner cut off, lacks by far. Each place says the nearest colour that it found.
std::vector<std::string> FindRingGaps(const xvisor::Texture& shot, xvisor::Color color);

}  // namespace test
