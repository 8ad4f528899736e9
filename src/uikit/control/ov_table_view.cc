/*
 * Lays items out as a grid or a flow of cells and moves the keyboard focus between them.
 * MeasureItems stores the metrics computed from the cell settings, and the visible range, the
 * placing of frames and the scroll offsets are all answered from that stored result. The setters
 * only write the settings, so they show no effect until the items are measured again. A key press
 * is tried as a focus move first and goes on to the base class when it is not one.
 */
#include "uikit/control/ov_table_view.h"

#include "hv/geometry.h"
#include "uikit/control/ov_list_view.h"
#include "uikit/element/element_helpers.h"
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

namespace {

// The control of `parent`'s subtree that has the keyboard, or null.
IHVFrame* FocusedWithin(IHVFrame* parent) {
  for (const auto& child : parent->GetChildren()) {
    if (child->HasFocus()) return child;
    if (IHVFrame* const found = FocusedWithin(child)) return found;
  }
  return nullptr;
}

}  // namespace

void COVTableView::HandleMessage(hv::Message& message) {
  if (message.id == hv::MessageId::kKeyDown && MoveFocusAmongCells(message.key)) {
    message.handled = true;
    message.result = 0;
    return;
  }
  WithInterface::HandleMessage(message);
}

bool COVTableView::MoveFocusAmongCells(UINT key) {
  if (key != VK_LEFT && key != VK_RIGHT && key != VK_UP && key != VK_DOWN) return false;
  // GetKeyState is negative while a key is down, so an arrow combined with Ctrl, Alt or Shift is
  // left to the base class.
  if (GetKeyState(VK_CONTROL) < 0 || GetKeyState(VK_MENU) < 0 || GetKeyState(VK_SHIFT) < 0)
    return false;
  const int columns = metrics_.columns;
  const int count = item_count();
  for (int from = 0; from < count; ++from) {
    IHVFrame* const cell = GetVisibleItem(from);
    // An item out of view has no frame, so it cannot hold the focus.
    if (!cell) continue;
    const bool on_cell = cell->HasFocus();
    IHVFrame* const focused = on_cell ? cell : FocusedWithin(cell);
    if (!focused) continue;
    // The same control of another cell is known by its name; a cell of another look may lack it,
    // and is passed over.
    const std::wstring name = on_cell ? L"" : focused->GetName();
    // A control without a name cannot be found again in another cell, so the key is not spent.
    if (!on_cell && name.empty()) return false;
    const auto control_of = [&](int index) -> IHVFrame* {
      // Scrolling comes before the lookup, since GetVisibleItem has no frame to give for an item
      // that is out of view.
      EnsureItemVisible(index);
      IHVFrame* const other = GetVisibleItem(index);
      IHVFrame* const control =
          !other || on_cell ? other : ::FindOptionalChild<IHVFrame>(other, name).Get();
      return control && !control->IsHidden() && control->IsEnabled() ? control : nullptr;
    };
    // Goes on in the same direction until a cell has a usable control. An index of 0 or more also
    // means that there are columns, so the divisions below cannot be by zero. With 3 columns and 8
    // items, Down from 4 reaches 7, and if 7 has no such control, 6 is tried before the search
    // ends.
    for (int at = uikit::GridIndexAfterKey(from, key, columns, count); at >= 0;
         at = uikit::GridIndexAfterKey(at, key, columns, count)) {
      IHVFrame* target = control_of(at);
      // Down to a shorter last row, whose room after its last cell is blank, lands on that cell.
      for (int before = at - 1; !target && key == VK_DOWN && before / columns == at / columns;
           --before) {
        target = control_of(before);
      }
      if (!target) continue;
      target->SetFocus();
      break;
    }
    return true;
  }
  return false;
}

bool COVTableView::OnItemUpdated(int index) {
  if (index == uikit::kNoItem) {
    Relayout(Refresh::kRefill);
    return true;
  }
  // The frame in view is handed over as the recycled one, so that it is refilled in place, and it
  // is held while the adapter runs.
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
  // CellRect divides by the number of columns, so without columns no frame is placed.
  if (metrics_.columns > 0) frame->SetRect(metrics_.CellRect(index));
  return metrics_.columns > 0;
}

std::optional<int> COVTableView::ItemOffset(int index) const {
  // Content is taller than its rows only when centred rows leave part of the view blank. Two rows
  // of 100 in a view of 600 give content of 600 against 200: all is in view already, and there is
  // no offset to scroll to.
  const bool shorter_than_view = metrics_.content.cy > metrics_.rows * metrics_.pitch.cy;
  if (metrics_.columns == 0 || shorter_than_view) return std::nullopt;
  if (!metrics_.flowed.empty()) return metrics_.CellRect(index).top;
  return index / metrics_.columns * metrics_.pitch.cy;
}
