/*
 * Turns a stored arrangement into places within the panel. Arrange sizes one cell so that the
 * whole board fits, and each seat then covers a square of cells. The layouts live in one static
 * table, so a pointer from FindStoredLayout stays valid while the program runs.
 */
#include "demo/video/stored_layouts.h"

#include <algorithm>

#include "demo/video/seating.h"

namespace demo {

std::vector<RECT> StoredLayout::Arrange(int count, SIZE panel) const {
  // The tighter of height and width decides. For 2 cells in a panel of 1304 by 744 both give 360,
  // from 736 / 2 - 8 and from (1296 / 2 - 8) * 9 / 16. The pitch is then 648 by 368, and the
  // origin is 8, 8.
  const int cell_height = std::min((panel.cy - kSeatGap) / cells - kSeatGap,
                                   ((panel.cx - kSeatGap) / cells - kSeatGap) * 9 / 16);
  if (cell_height < 1) return {};
  const SIZE pitch = {cell_height * 16 / 9 + kSeatGap, cell_height + kSeatGap};
  const POINT origin = {(panel.cx + kSeatGap - cells * pitch.cx) / 2,
                        (panel.cy + kSeatGap - cells * pitch.cy) / 2};

  std::vector<RECT> places;
  for (const Seat& seat : seats) {
    if (std::ssize(places) >= count) break;
    const LONG left = origin.x + seat.column * pitch.cx;
    const LONG top = origin.y + seat.row * pitch.cy;
    // A seat of several cells takes in the gaps between them: with a pitch of 648, a span of 2 is
    // 2 * 648 - 8 = 1288 wide.
    places.push_back(
        {left, top, left + seat.span * pitch.cx - kSeatGap, top + seat.span * pitch.cy - kSeatGap});
  }
  return places;
}

std::span<const StoredLayout> StoredLayouts() {
  // clang-format off
  static const StoredLayout kLayouts[] = {
      {"spotlight", "IDS_DEMO_LAYOUT_SPOTLIGHT", 3,
       {{0, 0, 2}, {2, 0}, {2, 1}, {0, 2}, {1, 2}, {2, 2}}},
      {"interview", "IDS_DEMO_LAYOUT_INTERVIEW", 4, {{0, 1, 2}, {2, 1, 2}}},
      {"panel", "IDS_DEMO_LAYOUT_PANEL", 8,
       {{0, 1, 4}, {4, 1, 4}, {0, 5, 2}, {2, 5, 2}, {4, 5, 2}, {6, 5, 2}}},
      {"round_table", "IDS_DEMO_LAYOUT_ROUND_TABLE", 2, {{0, 0}, {1, 0}, {0, 1}, {1, 1}}},
      {"lecture", "IDS_DEMO_LAYOUT_LECTURE", 4,
       {{0, 0, 3}, {3, 0}, {3, 1}, {3, 2}, {0, 3}, {1, 3}, {2, 3}, {3, 3}}},
  };
  // clang-format on
  return kLayouts;
}

const StoredLayout* FindStoredLayout(std::string_view id) {
  const auto layouts = StoredLayouts();
  const auto found = std::ranges::find(layouts, id, &StoredLayout::id);
  return found == layouts.end() ? nullptr : &*found;
}

}  // namespace demo
