/*
 * Stateless arithmetic on sizes and rectangles, whose results the panel and its rows apply to
 * their frames.
 */
#include "ui/inmeeting/view/members/members_layout.h"

#include <algorithm>

namespace members_layout {

RECT ContentRect(SIZE panel) { return {0, kHeaderHeight, panel.cx, panel.cy}; }

TabButtons SplitTabButtons(const RECT& bar) {
  const int height = bar.bottom - bar.top;
  const int half = (bar.right - bar.left) / 2;
  // A bar 201 wide has halves of 100: the buttons span 0 to 100 and 101 to 201.
  return {.in_meeting = {0, 0, half, height}, .waiting = {half + 1, 0, 2 * half + 1, height}};
}

WaitingSection PlaceWaitingSection(const RECT& in_meeting, unsigned rows_shown) {
  const int rows = static_cast<int>(rows_shown);
  // From a top of 80, three rows give 80 + 20 + 3 * 44 = 232, and the panel starts at 242.
  const int top = in_meeting.top + (rows == 0 ? 0 : kSectionTitleHeight + rows * kRowHeight);
  return {.separator = {in_meeting.left, top, in_meeting.right, in_meeting.bottom},
          .panel = {in_meeting.left, top + kSectionGap, in_meeting.right, in_meeting.bottom}};
}

int WholeRowsHeight(int available, int row_height, int rows) {
  if (row_height <= 0 || rows * row_height <= available) return available;
  // Five rows of 44 in 100 give two whole rows, 88.
  return std::max(available / row_height, 1) * row_height;
}

NameLine FitNameLine(int room, int gap, int least, const NameLine& wanted) {
  NameLine fitted{.name = std::clamp(wanted.name, 0, std::max(room, 0))};
  int left = room - fitted.name;
  const auto follow = [&](int want) {
    // With room 200, gap 4, least 24 and wants of 120, 60 and 80, the roles get 60 and leave 16;
    // the remark would get 12, so it goes.
    if (want <= 0 || left - gap < least) return 0;
    const int width = std::min(want, left - gap);
    left -= gap + width;
    return width;
  };
  fitted.roles = follow(wanted.roles);
  fitted.remark = follow(wanted.remark);
  return fitted;
}

}  // namespace members_layout
