#include "uikit/control/even_rows.h"

#include <gmock/gmock.h>

namespace {

using uikit::EvenRows;
using uikit::LengthToScrollByRows;
using uikit::ScrollByRows;
using uikit::ScrollToShowRowEnd;

// Rows of 30 from the top, in a view of 100: three and a third rows are in view.
constexpr EvenRows kRows = {.first = 0, .pitch = 30, .count = 20};

TEST(EvenRowsTest, ARowBeyondTheFarEdgeComesIntoViewWithAWholeRowAtTheNearEdge) {
  const struct {
    int row;
    int view_length;
    int scroll;
  } kCases[] = {
      {3, 100, 30},                 // Ends at 120: the least scroll is 20, which would cut row 0.
      {3, 90, 30},                  // The least scroll is on a row already.
      {4, 100, 60},                 // Ends at 150.
      {19, 100, 510}, {2, 20, 70},  // A view shorter than a row shows the row's end, as before.
      {0, 100, 0},
  };
  for (const auto& [row, view_length, scroll] : kCases) {
    const int start = row * kRows.pitch;
    EXPECT_EQ(ScrollToShowRowEnd(kRows, start + kRows.pitch, start, view_length), scroll)
        << row << " in " << view_length;
  }
  // Rows after a header of 10.
  EXPECT_EQ(ScrollToShowRowEnd({.first = 10, .pitch = 30, .count = 5}, 130, 100, 100), 40);
}

TEST(EvenRowsTest, TheWheelMovesFromTheNearestRowByWholeRows) {
  const struct {
    int offset;
    int rows_back;
    int scroll;
  } kCases[] = {{0, -3, 90}, {20, -3, 120}, {10, -1, 30}, {90, 3, 0}, {90, 5, 0}, {45, 1, 30}};
  for (const auto& [offset, rows_back, scroll] : kCases) {
    EXPECT_EQ(ScrollByRows(kRows, offset, rows_back), scroll) << offset << " by " << rows_back;
  }
  EXPECT_EQ(ScrollByRows({.first = 0, .pitch = 0, .count = 3}, 45, 1), 45)
      << "rows without a pitch";
}

TEST(EvenRowsTest, TheContentLetsTheFarthestScrollStartOnARow) {
  const struct {
    int length;
    int room;
    int content;
  } kCases[] = {{600, 100, 610},  // The farthest scroll is 510, not 500.
                {600, 90, 600},
                {600, 600, 600},
                {60, 100, 60},
                {600, 0, 600}};
  for (const auto& [length, room, content] : kCases) {
    EXPECT_EQ(LengthToScrollByRows(kRows, length, room), content) << length << " in " << room;
  }
  EXPECT_EQ(LengthToScrollByRows({.first = 0, .pitch = 0, .count = 0}, 600, 100), 600);
}

}  // namespace
