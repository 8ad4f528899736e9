/*
 * Checks the arithmetic behind the share picker's grid, without a window. Screens come first,
 * padded to whole rows, then one title row, then the windows; grid indices count the padded tiles
 * and skip the title row. The remaining tests cover the layout of icons in the title row and the
 * detector that pairs clicks.
 */
#include "ui/inmeeting/menu/screen_share_menu/share_grid.h"

#include <gtest/gtest.h>

#include <limits>

namespace {

using namespace share_grid;

// Five screens pad to 8 tiles, or 2 rows; with the title row and 2 rows for five windows that
// makes 5.
TEST(ShareGrid, CountsRowsWithTheTitleRowBetweenTheSections) {
  const struct {
    int screens, windows;
    int padded, screen_rows, rows;
  } cases[] = {
      {0, 0, 0, 0, 1},  // Only the title row.
      {1, 0, 4, 1, 2}, {3, 1, 4, 1, 3}, {4, 4, 4, 1, 3}, {5, 5, 8, 2, 5}, {2, 9, 4, 1, 5},
  };
  for (const auto& expected : cases) {
    SCOPED_TRACE(testing::Message() << expected.screens << " screens, " << expected.windows);
    const int padded = PadToRow(expected.screens);
    EXPECT_EQ(padded, expected.padded);
    const Counts counts{.windows = expected.windows, .padded_screens = padded};
    EXPECT_EQ(ScreenRows(counts, kTileColumns), expected.screen_rows);
    EXPECT_EQ(RowCount(counts, kTileColumns), expected.rows);
    EXPECT_EQ(KindOfRow(expected.screen_rows, expected.screen_rows), RowKind::kTitle);
    EXPECT_EQ(KindOfRow(expected.screen_rows + 1, expected.screen_rows), RowKind::kWindows);
  }
  // The loop looks at the title row and the one after it, so a row of screens is checked here.
  EXPECT_EQ(KindOfRow(0, 1), RowKind::kScreens);
}

// Index 9 lies in the third row of tiles, column 1; with one row of screens above, the title
// pushes it down to row 3. Index 3 is still among the screens and stays in row 0. Without screens
// the title is row 0, so index 0 lands in row 1.
TEST(ShareGrid, FindsTheCellOfAGridIndexPastTheTitleRow) {
  const struct {
    int grid_index, screen_rows;
    int row, column;
  } cases[] = {{0, 1, 0, 0}, {3, 1, 0, 3}, {4, 1, 2, 0}, {9, 1, 3, 1}, {8, 2, 3, 0}, {0, 0, 1, 0}};
  for (const auto& expected : cases) {
    SCOPED_TRACE(expected.grid_index);
    const auto cell = CellOfGridIndex(expected.grid_index, expected.screen_rows, kTileColumns);
    ASSERT_TRUE(cell);
    EXPECT_EQ(cell->row, expected.row);
    EXPECT_EQ(cell->column, expected.column);
  }
  EXPECT_FALSE(CellOfGridIndex(-1, 1, kTileColumns));
  EXPECT_FALSE(CellOfGridIndex(std::numeric_limits<int>::max(), 1, kTileColumns));
}

TEST(ShareGrid, MapsTrackedEntriesAndChoicesBetweenListsAndTheGrid) {
  // Three screens pad to four, so the first window is at 4.
  EXPECT_EQ(GridIndexOfTracked("window", 0, 4), 4);
  EXPECT_EQ(GridIndexOfTracked("monitor", 2, 4), 2);
  // An entry of type "unknown" gives the first tile whatever its index, while "tab" gives no tile.
  EXPECT_EQ(GridIndexOfTracked("unknown", 7, 4), 0);
  EXPECT_FALSE(GridIndexOfTracked("tab", 1, 4));
  // A model may name any index: none that no list can hold lands on a tile.
  EXPECT_FALSE(GridIndexOfTracked("window", std::numeric_limits<int>::max(), 4));
  // Added to the padding, -2 would become 2, a screen's tile, so the index has to be refused
  // before the sum.
  EXPECT_FALSE(GridIndexOfTracked("window", -2, 4));
  EXPECT_FALSE(GridIndexOfTracked("monitor", -2, 4));
  // The way back takes off the padding from 4 upwards, so 9 becomes window 5; below that the index
  // is the screen's own.
  EXPECT_EQ(ListIndexOf(4, 4), 0);
  EXPECT_EQ(ListIndexOf(9, 4), 5);
  EXPECT_EQ(ListIndexOf(2, 4), 2);
}

// Twelve icons fill a row, and even no icons take one. Each further row adds 48 to the band's 60,
// and the whole row is 20 higher than its band: 25 icons need three rows, so 60 + 2 * 48 = 156 and
// 176. Scale multiplies the result, as 108 * 1.25 = 135.
TEST(ShareGrid, TheTitleBandHasARowForEachRowOfIcons) {
  const struct {
    int icons;
    float scale;
    int band_height, row_height, width;
  } cases[] = {
      {0, 1, 60, 80, 800},    {12, 1, 60, 80, 800},      {13, 1, 108, 128, 800},
      {24, 1, 108, 128, 800}, {25, 1, 156, 176, 800},    {37, 1, 204, 224, 800},
      {38, 1, 204, 224, 800}, {13, 1.5, 162, 192, 1200}, {13, 1.25, 135, 160, 1000},
  };
  for (const auto& expected : cases) {
    SCOPED_TRACE(testing::Message() << expected.icons << " icons at " << expected.scale);
    const TitleBand band = LayOutTitleBand(expected.icons, kIconColumns, expected.scale);
    EXPECT_EQ(band.band.cy, expected.band_height);
    EXPECT_EQ(band.row.cy, expected.row_height);
    EXPECT_EQ(band.band.cx, expected.width);
    // The last icon lies inside the band.
    if (expected.icons > 0) {
      // With 13 icons at scale 1 the last starts at y 60, and 60 + 40 = 100 fits the band of 108.
      const POINT last = IconPosition(expected.icons - 1, kIconColumns, expected.scale);
      EXPECT_LE(last.y + static_cast<int>(40 * expected.scale), band.band.cy);
    }
  }
}

// Icons stand 51 apart, so the twelfth is at 15 + 11 * 51 = 576 and the next wraps to 15. Scale
// applies to the sum: (15 + 51) * 1.5 = 99.
TEST(ShareGrid, PlacesIconsTwelveToARow) {
  EXPECT_EQ(IconPosition(0, kIconColumns, 1).x, 15);
  EXPECT_EQ(IconPosition(11, kIconColumns, 1).x, 576);
  EXPECT_EQ(IconPosition(12, kIconColumns, 1).x, 15);
  EXPECT_EQ(IconPosition(12, kIconColumns, 1).y, 60);
  EXPECT_EQ(IconPosition(1, kIconColumns, 1.5).x, 99);
}

TEST(ShareGrid, TwoNearbyClicksWithinTheTimeMakeADoubleClick) {
  const struct {
    DWORD at_ms;
    POINT point;
    bool is_double;
  } clicks[] = {
      {1000, {100, 100}, false}, {1200, {120, 80}, true},   // 20 pixels off.
      {1300, {120, 80}, false},                             // A third one starts afresh.
      {1400, {141, 80}, false},                             // 21 pixels off.
      {1500, {141, 80}, true},   {3000, {141, 80}, false},  // First of a pair.
      {3600, {141, 80}, false},                             // Too slow.
  };
  // One detector takes all the clicks in order, since each answer depends on those before. A click
  // that is too far off still starts a new pair: the one at 1400 fails, yet the one at 1500
  // completes it.
  DoubleClickDetector detector;
  for (const auto& click : clicks) {
    SCOPED_TRACE(click.at_ms);
    EXPECT_EQ(detector.Click(click.at_ms, click.point, /*double_click_ms=*/500), click.is_double);
  }
}

}  // namespace
