// The share picker's grid: the screen section, a title row of application icons, and the window
// section, a fixed number of tiles to a row. The screens and the windows share one index space, in
// which the windows start after the screens, padded to a whole row.
#pragma once

#include <windows.h>

#include <optional>
#include <string_view>

namespace share_grid {

inline constexpr int kTileColumns = 4;
inline constexpr int kIconColumns = 12;
// The icon that stands for all applications, before the others.
inline constexpr int kHeadIcon = 999;

enum class RowKind { kScreens = 0, kTitle = 1, kWindows = 2 };

struct Counts {
  int windows = 0;
  int padded_screens = 0;  // A whole number of rows.
  int icons = 0;
};

int PadToRow(int screens, int columns = kTileColumns);

int ScreenRows(const Counts& counts, int columns);
// The title row is there even without screens or windows.
int RowCount(const Counts& counts, int columns);
RowKind KindOfRow(int row, int screen_rows);

// Where a grid index lies in the list view, whose rows include the title row. None for a negative
// index or one past the rows that an int counts.
struct Cell {
  int row = 0;
  int column = 0;
};
std::optional<Cell> CellOfGridIndex(int grid_index, int screen_rows, int columns);

// The index within "monitor_list" or "window_list".
int ListIndexOf(int grid_index, int padded_screens);
// The grid index of what the model tracks: a "window" or "monitor" by its index in its list, and
// "unknown" as the first tile. None for any other type, and for an index that no list holds.
std::optional<int> GridIndexOfTracked(std::string_view type, int index, int padded_screens);

// The title row in device pixels: the band that holds the icons, and the row around it.
struct TitleBand {
  SIZE band;
  SIZE row;
};
// One band row of icons for each full row of `columns` icons beyond the first.
TitleBand LayOutTitleBand(int icons, int columns, float scale);
POINT IconPosition(int icon, int columns, float scale);

// Two clicks make a double click when they come within the system's time and nearly at one place.
class DoubleClickDetector {
 public:
  // True for the second click of a pair; the next click then starts afresh.
  bool Click(DWORD now_ms, POINT at, DWORD double_click_ms);

 private:
  DWORD last_ms_ = 0;
  POINT last_at_{};
  bool armed_ = false;
};

}  // namespace share_grid
