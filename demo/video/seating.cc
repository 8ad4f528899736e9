#include "demo/video/seating.h"

#include <algorithm>

namespace demo {
namespace {

int RowsFor(int count, int columns) { return (count + columns - 1) / columns; }

int SeatHeight(int count, int columns, SIZE panel) {
  const int width = (panel.cx - kSeatGap) / columns - kSeatGap;
  const int height = (panel.cy - kSeatGap) / RowsFor(count, columns) - kSeatGap;
  return std::min(height, width * 9 / 16);
}

// Where a line of `count` seats starts in the middle of `room`.
int Start(int room, int count, int length) {
  return (room + kSeatGap - count * (length + kSeatGap)) / 2;
}

}  // namespace

std::vector<RECT> ArrangeSeats(int count, SIZE panel) {
  if (count < 1) return {};
  // Of arrangements that are equally large, the one with the fewest columns has the fullest rows.
  int columns = 1;
  for (int more = 2; more <= count; ++more) {
    if (SeatHeight(count, more, panel) > SeatHeight(count, columns, panel)) columns = more;
  }
  const int height = SeatHeight(count, columns, panel);
  if (height < 1) return {};
  // Rounded, so that a picture of 16 : 9 fills the seat to the last pixel.
  const int width = (height * 16 + 4) / 9;

  std::vector<RECT> seats;
  int top = Start(panel.cy, RowsFor(count, columns), height);
  for (int left_over = count; left_over > 0; left_over -= columns, top += height + kSeatGap) {
    const int in_row = std::min(left_over, columns);
    for (int column = 0; column < in_row; ++column) {
      const int left = Start(panel.cx, in_row, width) + column * (width + kSeatGap);
      seats.push_back({left, top, left + width, top + height});
    }
  }
  return seats;
}

}  // namespace demo
