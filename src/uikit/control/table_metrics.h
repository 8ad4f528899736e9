#pragma once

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
};

// A grid of equal cells, in device pixels. A view or a cell without area gives one without columns.
struct TableMetrics {
  // A row that starts at the bottom edge is not in view. Without columns, only the first item is.
  ItemRange VisibleRange(int scroll_offset, int view_height) const;
  // Only for a grid that has columns. An incomplete last row is centred on its own.
  RECT CellRect(int index) const;

  int item_count = 0;
  int columns = 0;
  int rows = 0;
  SIZE pitch = {};
  SIZE content = {};
  bool centered = false;
};

TableMetrics CalcLayoutMetrics(const TableCells& cells, int item_count, SIZE view, float scale);

}  // namespace uikit
