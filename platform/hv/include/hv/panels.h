#pragma once

#include "hv/frame.h"

// Stacks its children in a column or a row, and is as large as they need. <column>, <row>, <flow>.
struct IHVStackPanel : virtual IHVControl {
  virtual void SetHorizontal(bool horizontal) = 0;
  // The space between neighbours, on top of their margins.
  virtual void SetItemSpacing(int spacing) = 0;
  // Shows that child and hides the others.
  virtual void SelectPage(int index) = 0;
};

namespace hv {

// The size of one row or column of a grid.
struct GridTrack {
  // A fraction of the grid. Fractions are not normalised: seven of 1/6 overflow it.
  static constexpr GridTrack Fraction(double fraction) { return {fraction}; }
  // As large as its largest child. Fractions share what these tracks leave.
  static constexpr GridTrack ByContent() { return {-1}; }
  constexpr bool IsByContent() const { return fraction < 0; }

  double fraction;
};

}  // namespace hv

// Places each child in the cell that "row" and "column" of its AddFrame data name. <grid>.
struct IHVGrid : virtual IHVControl {
  virtual void SetRows(std::vector<hv::GridTrack> rows) = 0;
  virtual void SetColumns(std::vector<hv::GridTrack> columns) = 0;
  virtual int GetRowCount() = 0;
  virtual int GetColumnCount() = 0;
};

// A bar between two shown siblings of a row or a column, which the user drags to share the room
// between them: a bar taller than wide moves sideways. It sets the size of the sibling after it,
// within the extents; the one before gives way, by its own size or by filling what is left.
// <splitter>.
struct IHVSplitter : virtual IHVControl {
  // Of the sibling after the bar, along the stack. 0 or less is no limit.
  virtual void SetMinExtent(int extent) = 0;
  virtual void SetMaxExtent(int extent) = 0;
};

ATL_INTERFACE_ID(IHVStackPanel, "FCAA4CE1-0CCE-4D72-BC81-E95F3CCB86D9");
ATL_INTERFACE_ID(IHVSplitter, "CDF73A5D-3387-42EC-8C5F-607B6FB61EEE");
ATL_INTERFACE_ID(IHVGrid, "CB72BBA9-E038-45BE-ABFE-9E56394054BB");
