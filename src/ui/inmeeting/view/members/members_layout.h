#pragma once

#include <windows.h>

// The member panel's arithmetic, in the panel's own coordinates.
namespace members_layout {

// The title, with who speaks beside the count, and the search edit.
inline constexpr int kHeaderHeight = 80;
inline constexpr int kRowHeight = 44;
// A search section's title, above its rows.
inline constexpr int kSectionTitleHeight = 20;
// Between the separator and the waiting section.
inline constexpr int kSectionGap = 10;

// The tabs and the search results: under the header, to the panel's foot.
RECT ContentRect(SIZE panel);

struct TabButtons {
  RECT in_meeting;
  RECT waiting;
};
// The two halves of the switch, whose own rectangle is `bar` in its parent's coordinates. The
// buttons lie in the switch, so they start at its left edge.
TabButtons SplitTabButtons(const RECT& bar);

struct WaitingSection {
  RECT separator;
  RECT panel;
};
// The waiting section of a search lies under the in-meeting section's title and the rows of it
// that are shown, or at the top of the content when none are. `in_meeting` is that section's
// rectangle in the panel.
WaitingSection PlaceWaitingSection(const RECT& in_meeting, unsigned rows_shown);

// The height of a list of `rows` rows of `row_height` in `available`, that shows no row cut: all of
// it while every row fits, else as many whole rows as fit, and one at least.
int WholeRowsHeight(int available, int row_height, int rows);

// The widths of the texts of a member's first line: 0 for one that is empty or that goes.
struct NameLine {
  int name = 0;
  int roles = 0;
  int remark = 0;
};
// The name keeps the room it wants of `room`; the roles come next and the remark last, each
// `gap` after the text before it, cut to what is left, and left out where that is less than
// `least`, the room of a letter and its ellipsis.
NameLine FitNameLine(int room, int gap, int least, const NameLine& wanted);

}  // namespace members_layout
