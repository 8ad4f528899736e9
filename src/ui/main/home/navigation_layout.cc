/*
 * Places buttons by a nominal width and lets the extra width reach out equally on both sides, so
 * the spacing of their centres does not depend on their size.
 */
#include "ui/main/home/navigation_layout.h"

#include <algorithm>

#include "hv/dpi.h"

namespace home {
namespace {

using hv::dpi::Scaled;

constexpr int kSideMargin = 31;
constexpr int kNominalButtonWidth = 44;
constexpr int kMenuButtonGap = 7;
constexpr int kMenuButtonTop = 50;

// How far a button reaches beyond the nominal width on each side.
int Overhang(int button_width, float scale) {
  return (button_width - Scaled(kNominalButtonWidth, scale)) / 2;
}

}  // namespace

std::vector<int> SpreadTiles(std::span<const TileWidths> tiles, int panel_width, float scale) {
  const int side = Scaled(kSideMargin, scale);
  // One tile has no gap, and the minimum of 1 avoids a division by zero.
  const int gaps = std::max(static_cast<int>(tiles.size()) - 1, 1);
  const int pitch = (panel_width - 2 * side - Scaled(kNominalButtonWidth, scale)) / gaps;

  std::vector<int> margins;
  int nominal_left = side;
  int previous_right = 0;
  for (const TileWidths& tile : tiles) {
    const int left = nominal_left - Overhang(tile.button, scale);
    // At scale 1, three tiles with buttons of 60 and frames of 80 in a panel of 400 have a pitch
    // of 147 and lefts of 23 and 170, so the first margins are 23 and 170 - 103 = 67.
    margins.push_back(left - previous_right);
    previous_right = left + tile.frame;
    nominal_left += pitch;
  }
  return margins;
}

hv::Insets MenuButtonMargin(int button_width, float scale) {
  return {.left = button_width - Overhang(button_width, scale) + Scaled(kMenuButtonGap, scale),
          .top = Scaled(kMenuButtonTop, scale)};
}

}  // namespace home
