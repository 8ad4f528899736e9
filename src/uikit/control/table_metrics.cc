#include "uikit/control/table_metrics.h"

#include <algorithm>

#include "hv/dpi.h"

namespace uikit {
namespace {

using hv::dpi::Scaled;

int DivideRoundingUp(int value, int divisor) { return (value + divisor - 1) / divisor; }

}  // namespace

TableMetrics CalcLayoutMetrics(const TableCells& cells, int item_count, SIZE view, float scale) {
  const bool full_width = cells.size.cx == TableCells::kFullWidth;
  const SIZE pitch = {full_width ? view.cx : Scaled(cells.size.cx + cells.column_space, scale),
                      Scaled(cells.size.cy + cells.row_space, scale)};
  if (std::min({view.cx, view.cy, pitch.cx, pitch.cy}) <= 0) return {.item_count = item_count};

  const int columns = std::max<int>(view.cx / pitch.cx, 1);
  const int rows = DivideRoundingUp(item_count, columns);
  return {.item_count = item_count,
          .columns = columns,
          .rows = rows,
          .pitch = pitch,
          .content = {view.cx, std::max(rows * pitch.cy, cells.centered ? view.cy : 0)},
          .centered = cells.centered};
}

ItemRange TableMetrics::VisibleRange(int scroll_offset, int view_height) const {
  if (rows == 0) return {0, std::min(item_count, 1)};
  const int first_row = std::min<int>(scroll_offset / pitch.cy, rows - 1);
  const int end_row =
      std::clamp(DivideRoundingUp(scroll_offset + view_height, pitch.cy), first_row + 1, rows);
  return {first_row * columns, std::min(end_row * columns, item_count)};
}

RECT TableMetrics::CellRect(int index) const {
  const int row = index / columns;
  POINT origin = {index % columns * pitch.cx, row * pitch.cy};
  if (centered) {
    const int cells_in_row = std::min(columns, item_count - row * columns);
    origin.x += std::max<LONG>(content.cx - cells_in_row * pitch.cx, 0) / 2;
    origin.y += (content.cy - rows * pitch.cy) / 2;
  }
  return hv::MakeRect(origin, pitch);
}

}  // namespace uikit
