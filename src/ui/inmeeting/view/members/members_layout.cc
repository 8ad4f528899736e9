#include "ui/inmeeting/view/members/members_layout.h"

#include <algorithm>

namespace members_layout {

RECT ContentRect(SIZE panel, int speakers_height) {
  return {0, kHeaderHeight + speakers_height, panel.cx, panel.cy};
}

TabButtons SplitTabButtons(const RECT& bar) {
  const int height = bar.bottom - bar.top;
  const int half = (bar.right - bar.left) / 2;
  return {.in_meeting = {0, 0, half, height}, .waiting = {half + 1, 0, 2 * half + 1, height}};
}

WaitingSection PlaceWaitingSection(const RECT& in_meeting, unsigned rows_shown) {
  const int rows = static_cast<int>(rows_shown);
  const int top = in_meeting.top + (rows == 0 ? 0 : kSectionTitleHeight + rows * kRowHeight);
  return {.separator = {in_meeting.left, top, in_meeting.right, in_meeting.bottom},
          .panel = {in_meeting.left, top + kSectionGap, in_meeting.right, in_meeting.bottom}};
}

int WholeRowsHeight(int available, int row_height, int rows) {
  if (row_height <= 0 || rows * row_height <= available) return available;
  return std::max(available / row_height, 1) * row_height;
}

}  // namespace members_layout
