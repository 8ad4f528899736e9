/*
 * Turns cell settings, an item count and a view size into a layout, then answers which items are
 * in view, where a cell lies and where an arrow key leads. Lengths are scaled to device pixels
 * once, while measuring, and the queries use the stored result. When the view or the pitch has no
 * area, rows and columns stay 0, so CellRect must not be asked then.
 */
#include "uikit/control/table_metrics.h"

#include <algorithm>

#include "hv/dpi.h"

namespace uikit {
namespace {

using hv::dpi::Scaled;

// For values that are not negative: 7 items in 3 columns take (7 + 2) / 3 = 3 rows.
int DivideRoundingUp(int value, int divisor) { return (value + divisor - 1) / divisor; }

TableMetrics CalcFlowMetrics(const TableCells& cells, int item_count, SIZE view, float scale) {
  TableMetrics metrics = {.item_count = item_count,
                          .columns = 1,
                          .pitch = {0, Scaled(cells.size.cy + cells.row_space, scale)}};
  if (std::min({view.cx, view.cy, metrics.pitch.cy}) <= 0) return {.item_count = item_count};
  const int gap = Scaled(cells.column_space, scale);
  POINT next = {};
  for (int index = 0; index < item_count; ++index) {
    const int width =
        index < static_cast<int>(cells.widths.size()) ? cells.widths[index] : cells.size.cx;
    // The return above ensures that the view is at least 1 wide, as clamp needs its bounds in
    // order.
    const int cx = std::clamp(Scaled(width, scale), 1, int{view.cx});
    // In a view of 100 with a gap of 10, widths of 40, 50 and 30 put the second cell at 50, where
    // it just fits; the third would start at 110 and opens a new row.
    if (next.x > 0 && next.x + cx > view.cx) next = {0, next.y + metrics.pitch.cy};
    metrics.flowed.push_back(hv::MakeRect(next, {cx, metrics.pitch.cy}));
    next.x += cx + gap;
  }
  metrics.rows = item_count > 0 ? next.y / metrics.pitch.cy + 1 : 0;
  metrics.content = {view.cx, metrics.rows * metrics.pitch.cy};
  return metrics;
}

}  // namespace

TableMetrics CalcLayoutMetrics(const TableCells& cells, int item_count, SIZE view, float scale) {
  if (!cells.widths.empty()) return CalcFlowMetrics(cells, item_count, view, scale);
  const bool full_width = cells.size.cx == TableCells::kFullWidth;
  const SIZE pitch = {full_width ? view.cx : Scaled(cells.size.cx + cells.column_space, scale),
                      Scaled(cells.size.cy + cells.row_space, scale)};
  if (std::min({view.cx, view.cy, pitch.cx, pitch.cy}) <= 0) return {.item_count = item_count};

  // A cell wider than the view still gets one column.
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
  if (!flowed.empty()) {
    const auto above = [&](const RECT& cell) { return cell.bottom <= scroll_offset; };
    const auto before_end = [&](const RECT& cell) {
      return cell.top < scroll_offset + view_height;
    };
    const auto first = std::find_if_not(flowed.begin(), flowed.end(), above);
    const auto end = std::find_if_not(first, flowed.end(), before_end);
    // Scrolled past the end, no cell qualifies as first, so the last one is taken and the range
    // keeps at least one item.
    const int first_index = static_cast<int>(std::min(first, flowed.end() - 1) - flowed.begin());
    return {first_index, std::max(static_cast<int>(end - flowed.begin()), first_index + 1)};
  }
  // With a pitch of 40, an offset of 50, a view of 100 and ten rows of 3, rows 1 to 3 are in view,
  // which gives items 3 up to but not including 12.
  const int first_row = std::min<int>(scroll_offset / pitch.cy, rows - 1);
  const int end_row =
      std::clamp(DivideRoundingUp(scroll_offset + view_height, pitch.cy), first_row + 1, rows);
  return {first_row * columns, std::min(end_row * columns, item_count)};
}

RECT TableMetrics::CellRect(int index) const {
  if (!flowed.empty()) return flowed.at(index);
  const int row = index / columns;
  POINT origin = {index % columns * pitch.cx, row * pitch.cy};
  if (centered) {
    // Two cells of 80 in a last row 300 wide start at (300 - 160) / 2 = 70. A row wider than the
    // view starts at 0 rather than to the left of it.
    const int cells_in_row = std::min(columns, item_count - row * columns);
    origin.x += std::max<LONG>(content.cx - cells_in_row * pitch.cx, 0) / 2;
    origin.y += (content.cy - rows * pitch.cy) / 2;
  }
  return hv::MakeRect(origin, pitch);
}

int GridIndexAfterKey(int from, unsigned key, int columns, int count) {
  if (from < 0 || from >= count || columns <= 0) return -1;
  const int last = count - 1;
  int target = -1;
  switch (key) {
    case VK_LEFT:
      target = from - 1;
      break;
    case VK_RIGHT:
      target = from + 1;
      break;
    case VK_UP:
      target = from - columns;
      break;
    case VK_DOWN:
      // From the row above a shorter last row, to its last cell.
      target = from / columns < last / columns ? std::min(from + columns, last) : -1;
      break;
    default:
      return -1;
  }
  // Catches Left from the first cell, Right from the last and Up from the first row.
  return target >= 0 && target <= last ? target : -1;
}

}  // namespace uikit
