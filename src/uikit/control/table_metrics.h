#pragma once

#include <vector>

#include "uikit/control/item_frames.h"

namespace uikit {

// In logical pixels. The gaps are part of a cell: the item's frame covers them too.
struct TableCells {
  // As a width: one column, as wide as the view.
  static constexpr int kFullWidth = -1;

  SIZE size = {};
  int row_space = 0;
  int column_space = 0;
  bool centered = false;
  // When given, each item is as wide as its width here (or as `size`, past the end) and no wider
  // than the view, and the items flow: a row takes them while they fit, and the next goes on. Of a
  // flow, the column space lies between frames rather than in them.
  std::vector<int> widths;
};

// A grid of equal cells, or a flow of cells of their own widths, in device pixels. A view or a cell
// without area gives one without columns.
struct TableMetrics {
  // A row that starts at the bottom edge is not in view. Without columns, only the first item is.
  ItemRange VisibleRange(int scroll_offset, int view_height) const;
  // Only for a grid that has columns. An incomplete last row is centred on its own.
  RECT CellRect(int index) const;

  int item_count = 0;
  int columns = 0;
  int rows = 0;
  SIZE pitch = {};  // Of a flow, only the height.
  SIZE content = {};
  bool centered = false;
  std::vector<RECT> flowed;  // The cells of a flow, whose columns are then 1.
};

TableMetrics CalcLayoutMetrics(const TableCells& cells, int item_count, SIZE view, float scale);

// The cell that an arrow key moves the keyboard to from cell `from` of `count`, `columns` to a row:
// Left and Right step through them in order, on from a row's end to the next row, Up and Down by a
// row, to the last cell when the row beneath is shorter. -1 where it does not move: at an end, or
// for another key.
int GridIndexAfterKey(int from, unsigned key, int columns, int count);

}  // namespace uikit
