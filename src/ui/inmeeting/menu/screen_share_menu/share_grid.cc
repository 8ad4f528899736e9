/*
 * Works out the picker's layout and turns indexes into rows, cells and pixels. The functions keep
 * no state; the double-click detector alone remembers the last click. Callers pad the screen count
 * with PadToRow first, as the other functions take the padded count to be a whole number of rows.
 * A column count of zero or less gives an empty result instead of a division by zero.
 */
#include "ui/inmeeting/menu/screen_share_menu/share_grid.h"

#include <cstdlib>
#include <limits>

#include "contract/share_picker.h"
#include "hv/dpi.h"

namespace share_grid {
namespace {

using hv::dpi::Scaled;

constexpr int kBandWidth = 800;
constexpr int kBandHeight = 60;
constexpr int kIconRowHeight = 48;
constexpr int kRowBottom = 20;
constexpr int kIconPitch = 51;
constexpr int kIconLeft = 15;
constexpr int kIconTop = 12;
// Farther apart than this, two clicks are two single clicks.
constexpr int kDoubleClickSlop = 21;

}  // namespace

// Rounds up to whole rows: 5 screens in 4 columns give (5 + 3) / 4 * 4 = 8.
int PadToRow(int screens, int columns) {
  if (screens <= 0 || columns <= 0) return 0;
  return (screens + columns - 1) / columns * columns;
}

int ScreenRows(const Counts& counts, int columns) {
  return columns > 0 ? counts.padded_screens / columns : 0;
}

int RowCount(const Counts& counts, int columns) {
  if (columns <= 0) return 0;
  // Rounds up too: 9 windows in 4 columns take (9 - 1 + 4) / 4 = 3 rows, and no windows take none.
  const int window_rows = (counts.windows - 1 + columns) / columns;
  return ScreenRows(counts, columns) + 1 + window_rows;
}

RowKind KindOfRow(int row, int screen_rows) {
  if (row < screen_rows) return RowKind::kScreens;
  return row == screen_rows ? RowKind::kTitle : RowKind::kWindows;
}

std::optional<Cell> CellOfGridIndex(int grid_index, int screen_rows, int columns) {
  if (grid_index < 0 || columns <= 0) return std::nullopt;
  // The title row lies between the sections. No row lies past the last that an int can count.
  if (grid_index >= screen_rows * columns) {
    // Checked before the addition, which could overflow. With one screen row of 4 columns, index 4
    // becomes 8, the start of row 2.
    if (grid_index > std::numeric_limits<int>::max() - columns) return std::nullopt;
    grid_index += columns;
  }
  return Cell{grid_index / columns, grid_index % columns};
}

int ListIndexOf(int grid_index, int padded_screens) {
  return grid_index >= padded_screens ? grid_index - padded_screens : grid_index;
}

std::optional<int> GridIndexOfTracked(std::string_view type, int index, int padded_screens) {
  namespace share_picker = contract::share_picker;
  const bool listed = index >= 0;
  if (type == share_picker::kWindow && listed &&
      index <= std::numeric_limits<int>::max() - padded_screens) {
    // The third window, index 2, after 4 padded screens has grid index 6.
    return index + padded_screens;
  }
  if (type == share_picker::kMonitor && listed) return index;
  if (type == share_picker::kUnknown) return 0;
  return std::nullopt;
}

TitleBand LayOutTitleBand(int icons, int columns, float scale) {
  // 13 icons in 12 columns give one extra row: at scale 1 a band of 60 + 48 = 108 and a row of
  // 128.
  const int extra_rows = icons > 0 && columns > 0 ? (icons - 1) / columns : 0;
  const int width = Scaled(kBandWidth, scale);
  const int band = Scaled(kBandHeight, scale) + extra_rows * Scaled(kIconRowHeight, scale);
  return {{width, band}, {width, band + Scaled(kRowBottom, scale)}};
}

POINT IconPosition(int icon, int columns, float scale) {
  if (columns <= 0) return {};
  return {Scaled(kIconPitch * (icon % columns) + kIconLeft, scale),
          Scaled(kIconRowHeight * (icon / columns) + kIconTop, scale)};
}

bool DoubleClickDetector::Click(DWORD now_ms, POINT at, DWORD double_click_ms) {
  // The unsigned subtraction gives the right interval even when the tick count has wrapped round
  // to zero.
  const bool is_double = armed_ && now_ms - last_ms_ < double_click_ms &&
                         std::abs(at.x - last_at_.x) < kDoubleClickSlop &&
                         std::abs(at.y - last_at_.y) < kDoubleClickSlop;
  armed_ = !is_double;
  last_ms_ = now_ms;
  last_at_ = at;
  return is_double;
}

}  // namespace share_grid
