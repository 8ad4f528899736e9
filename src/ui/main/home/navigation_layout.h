// Where the home page's large buttons go. Lengths are device pixels; `scale` is the DPI scale.
#pragma once

#include <span>
#include <vector>

#include "hv/geometry.h"

namespace home {

// A button, which starts at the left edge of its frame.
struct TileWidths {
  int frame = 0;
  int button = 0;
};

// The left margin of each frame in a row, such that the buttons' centres are evenly spaced.
std::vector<int> SpreadTiles(std::span<const TileWidths> tiles, int panel_width, float scale);

// The margin that puts a menu button after the caption of a button of that width.
hv::Insets MenuButtonMargin(int button_width, float scale);

}  // namespace home
