#pragma once

#include <windows.h>

// The member panel's arithmetic, in the panel's own coordinates.
namespace members_layout {

// The title and the search edit, above the speakers strip.
inline constexpr int kHeaderHeight = 80;
inline constexpr int kRowHeight = 44;
// A search section's title, above its rows.
inline constexpr int kSectionTitleHeight = 20;
// Between the separator and the waiting section.
inline constexpr int kSectionGap = 10;

// The tabs and the search results: under the header and the speakers strip, to the panel's foot.
RECT ContentRect(SIZE panel, int speakers_height);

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

}  // namespace members_layout
