#include "uikit/control/ov_list_view.h"

#include <algorithm>

#include "uikit/element/element_helpers.h"
#include "uikit/element/object_map.h"

REGISTER_CLASS(COVListView, IOVListView::kClassId);

hv::Ref<IOVListView> FindChildListView(IHVElement* root, std::wstring_view name) {
  return FindChild<IOVListView>(root, name);
}

COVListView::COVListView()
    : WithInterface(Traits{.entered_event = uikit::list_event::kItemEntered,
                           .left_event = uikit::list_event::kItemLeft,
                           .selected_event = uikit::list_event::kItemSelected,
                           .deselected_event = uikit::list_event::kItemDeselected,
                           .item_event = uikit::list_event::kItemEvent,
                           .reports_reselection = true,
                           .has_pointer_events_everywhere = false,
                           .rehovers_without_backgrounds = true,
                           .reuse = uikit::ItemFrames::Reuse::kNewestFirst}) {}

bool COVListView::SetHorizontal(bool horizontal) {
  if (is_created()) return false;
  set_axis(horizontal ? hv::Axis::kHorizontal : hv::Axis::kVertical);
  return true;
}

int COVListView::MeasureItems(SIZE view) {
  cross_extent_ = std::max<int>(is_horizontal() ? view.cy : view.cx, 0);
  const std::function measure = [this](IHVFrame* frame) { return MeasureRow(frame); };

  offsets_.clear();
  int position = 0;
  for (int index = 0; index < item_count(); ++index) {
    offsets_.push_back(position);
    // The adapter may set the gap while it hands out the row.
    const int length = frames().Measure(index, measure);
    position += std::max(length + hv::dpi::Scale(item_spacing_), 0);
  }
  return position;
}

// A row is measured across the list, whatever the list's length.
bool COVListView::NeedsMeasuring(SIZE measured, SIZE room) const {
  return is_horizontal() ? measured.cy != room.cy : measured.cx != room.cx;
}

// By CalcSize, because GetSize would lay out the whole window for every row.
int COVListView::MeasureRow(IHVFrame* frame) const {
  const CDPIScaleIgnoreHelper device_pixels;
  StretchAcross(frame);
  const auto measurer = ATL::QueryAs<IHVCalcSizeSupporter>(frame);
  return measurer ? Along(measurer->CalcSize(0, 0)) : 0;
}

uikit::ItemRange COVListView::CalcVisibleRange(int scroll_offset, SIZE view) const {
  if (view.cx <= 0 || view.cy <= 0) return {0, 1};
  return {FindItemAtOffset(scroll_offset), FindItemAtOffset(scroll_offset + Along(view)) + 1};
}

int COVListView::FindItemAtOffset(int offset) const {
  const auto next = std::ranges::upper_bound(offsets_, offset);
  return std::max(static_cast<int>(next - offsets_.begin()) - 1, 0);
}

// The length is left to the frame: one that was set here would hold for its next row too.
bool COVListView::PlaceItem(int index, IHVFrame* frame) const {
  const std::optional<int> offset = ItemOffset(index);
  if (!offset) return false;
  frame->SetPosition(is_horizontal() ? POINT{*offset, 0} : POINT{0, *offset});
  StretchAcross(frame);
  return true;
}

void COVListView::StretchAcross(IHVFrame* frame) const {
  is_horizontal() ? frame->SetHeight(cross_extent_) : frame->SetWidth(cross_extent_);
}

std::optional<int> COVListView::ItemOffset(int index) const {
  if (index >= std::ssize(offsets_)) return std::nullopt;
  return offsets_[index];
}
