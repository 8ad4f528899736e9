#pragma once

namespace uikit {

// Rows of one length along a list, as most lists have: each row starts `pitch` after the one
// before it, the first at `first`. A list of them scrolls by whole rows, as a list of the system
// does, so that the row at its near edge is never cut.
struct EvenRows {
  int first = 0;
  int pitch = 0;
  int count = 0;
};

// The least scroll from which a row that ends at `end` lies wholly in a view of `view_length`, and
// the view starts on a row. No further than `row_start`, where the row itself would be cut.
int ScrollToShowRowEnd(const EvenRows& rows, int end, int row_start, int view_length);

// The scroll that puts the row nearest to `offset`, moved by `rows_back` rows towards the start,
// at the near edge; never before the first row.
int ScrollByRows(const EvenRows& rows, int offset, int rows_back);

// How long the content must be for the farthest scroll to start on a row too: the rows'
// `length`, and less than a row of blank after the last one where they are longer than `room`.
int LengthToScrollByRows(const EvenRows& rows, int length, int room);

}  // namespace uikit
