#include "uikit/control/ov_table_view.h"

#include "uikit/control/ov_list_view.h"
#include "uikit/element/object_map.h"

REGISTER_SHADOWED_CLASS(COVTableView, IOVListView::kClassId);

template <>
ATL::CComPtr<IOVTableView> hv::Make<IOVTableView>() {
  return ATL::MakeObject<COVTableView>();
}

COVTableView::COVTableView()
    : WithInterface(Traits{.entered_event = uikit::table_event::kItemEntered,
                           .left_event = uikit::table_event::kItemLeft,
                           .selected_event = uikit::table_event::kItemSelected,
                           .deselected_event = uikit::table_event::kItemDeselected,
                           .item_event = uikit::table_event::kItemEvent,
                           .reports_reselection = false,
                           .has_pointer_events_everywhere = true,
                           .rehovers_without_backgrounds = false,
                           .reuse = uikit::ItemFrames::Reuse::kOldestFirst}) {}

void COVTableView::SetItemSize(int width, int height, int row_space, int column_space) {
  cells_.size = {width, height};
  cells_.row_space = row_space;
  cells_.column_space = column_space;
}

bool COVTableView::SetCenterAlign(bool centered) {
  return std::exchange(cells_.centered, centered) != centered;
}

bool COVTableView::OnItemUpdated(int index) {
  if (index == uikit::kNoItem) {
    Relayout(Refresh::kRefill);
    return true;
  }
  const ATL::CComPtr<IHVFrame> frame = GetVisibleItem(index);
  const auto adapter = frames().adapter();
  return frame && adapter && adapter->GetItemFrame({.index = index, .recycled = frame});
}

int COVTableView::MeasureItems(SIZE view) {
  metrics_ = uikit::CalcLayoutMetrics(cells_, item_count(), view, hv::dpi::GetDPIScale());
  return metrics_.content.cy;
}

uikit::ItemRange COVTableView::CalcVisibleRange(int scroll_offset, SIZE view) const {
  return metrics_.VisibleRange(scroll_offset, view.cy);
}

bool COVTableView::PlaceItem(int index, IHVFrame* frame) const {
  if (metrics_.columns > 0) frame->SetRect(metrics_.CellRect(index));
  return metrics_.columns > 0;
}

std::optional<int> COVTableView::ItemOffset(int index) const {
  const bool shorter_than_view = metrics_.content.cy > metrics_.rows * metrics_.pitch.cy;
  if (metrics_.columns == 0 || shorter_than_view) return std::nullopt;
  if (!metrics_.flowed.empty()) return metrics_.CellRect(index).top;
  return index / metrics_.columns * metrics_.pitch.cy;
}
