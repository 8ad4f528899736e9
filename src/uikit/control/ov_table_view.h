#pragma once

#include "uikit/control/item_view.h"
#include "uikit/control/table_metrics.h"

// Equal cells in rows, or cells of their own widths flowing in rows, with as many columns as fit
// the view. It shares its class id with the list view, so skins cannot make it: use
// CreateElement<COVTableView>(parent).
struct IOVTableView : virtual IOVItemView {
  // Logical pixels; a width of uikit::TableCells::kFullWidth gives one column. Both setters take
  // effect like SetAdapter.
  virtual void SetItemSize(int width, int height, int row_space, int column_space) = 0;
  // False when it is so already.
  virtual bool SetCenterAlign(bool centered) = 0;
  // Logical pixels: the items flow in rows at these widths, each at most the view's, rather than
  // lying in equal cells; empty gives the cells back. Takes effect like SetAdapter.
  virtual void SetItemWidths(std::vector<int> widths) = 0;

  // Has the adapter refill that item's frame, or with uikit::kNoItem all that are in view. False
  // for an item that is not in view.
  virtual bool OnItemUpdated(int index) = 0;
  void OnItemDeleted() { OnDataSetChanged(/*reset=*/false); }
};
// Not the list view's id, or a query could pass one control off as the other.
ATL_INTERFACE_ID(IOVTableView, "B1C7CDF1-9BFA-491C-AB92-9DA19062B23B");

template <>
ATL::CComPtr<IOVTableView> hv::Make<IOVTableView>();

class COVTableView : public uikit::WithInterface<uikit::ItemView, IOVTableView> {
 public:
  COVTableView();

  // IOVTableView
  void SetItemSize(int width, int height, int row_space, int column_space) override;
  bool SetCenterAlign(bool centered) override;
  void SetItemWidths(std::vector<int> widths) override { cells_.widths = std::move(widths); }
  bool OnItemUpdated(int index) override;
  void HandleMessage(hv::Message& message) override;

 private:
  // While a control of a cell has the keyboard, the arrow keys move it to the same control of the
  // cell beside, above or below, over cells where that control is disabled. Whether it was spent:
  // at an end too, so that the arrow does not scroll the table away from the focus.
  bool MoveFocusAmongCells(UINT key);

  // ItemView
  int MeasureItems(SIZE view) override;
  uikit::ItemRange CalcVisibleRange(int scroll_offset, SIZE view) const override;
  bool PlaceItem(int index, IHVFrame* frame) const override;
  std::optional<int> ItemOffset(int index) const override;

  uikit::TableCells cells_;
  uikit::TableMetrics metrics_;
};
