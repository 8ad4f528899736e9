/*
 * Works out scroll offsets and lengths that start on a row, with plain fallbacks where the pitch
 * is not positive.
 */
#include "uikit/control/even_rows.h"

#include <algorithm>

namespace uikit {
namespace {

int CeilRows(int length, int pitch) { return (length + pitch - 1) / pitch; }

}  // namespace

int ScrollToShowRowEnd(const EvenRows& rows, int end, int row_start, int view_length) {
  const int least = end - view_length;
  if (rows.pitch <= 0 || least <= rows.first) return std::max(least, 0);
  // With first 0, pitch 30, view 100 and a row from 120 to 150, least is 50 and on_row 60.
  const int on_row = rows.first + CeilRows(least - rows.first, rows.pitch) * rows.pitch;
  return std::max(std::min(on_row, row_start), least);
}

int ScrollByRows(const EvenRows& rows, int offset, int rows_back) {
  if (rows.pitch <= 0) return offset;
  // Adding half a pitch rounds to the nearest row: at pitch 30, 44 gives row 1 and 45 row 2.
  const int nearest = (offset - rows.first + rows.pitch / 2) / rows.pitch;
  return rows.first + std::max(nearest - rows_back, 0) * rows.pitch;
}

int LengthToScrollByRows(const EvenRows& rows, int length, int room) {
  if (rows.pitch <= 0 || room <= 0 || length - room <= rows.first) return length;
  const int farthest = rows.first + CeilRows(length - room - rows.first, rows.pitch) * rows.pitch;
  return farthest + room;
}

}  // namespace uikit
