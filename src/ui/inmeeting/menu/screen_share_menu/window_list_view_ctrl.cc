/*
 * Turns the counts and tiles of an owner into the rows of a list view, and turns pointer, click
 * and focus messages back into calls on that owner. The adapter made in Attach asks for the row
 * count first; that call stores the number of screen rows and icons by which the later callbacks
 * tell the title row from the body rows. Tiles and icons get names by column or index when they
 * are made, and recycling, hit tests and selection find them again by these names. Hover is
 * tracked as one cell index, shared by pointer, keyboard and SelectItem.
 */
#include "ui/inmeeting/menu/screen_share_menu/window_list_view_ctrl.h"

#include <algorithm>
#include <string>

#include "hv/dpi.h"
#include "uikit/element/element_helpers.h"
#include "util/log.h"

namespace {

using share_grid::RowKind;

constexpr hv::Color kTitleBandColor = 0xFFF8F9FB;
constexpr POINT kHeadIconAt = {20, 12};

// A row made for fewer entries lacks the last tiles, which are looked up as optional.
std::wstring ItemName(int column) { return L"item_" + std::to_wstring(column); }
std::wstring IconName(int index) { return L"icon_" + std::to_wstring(index); }

// PtInRect leaves out the right and bottom edges, so a point on the border of two adjoining tiles
// belongs to one of them.
bool Contains(IHVFrame* frame, POINT point) {
  const RECT rect = frame->GetScreenRect();
  return PtInRect(&rect, point) != FALSE;
}

}  // namespace

CWindowListViewCtrl::~CWindowListViewCtrl() { Reset(); }

// The lower bound keeps the division and remainder by tile_columns_ in LeaveItem valid.
void CWindowListViewCtrl::SetColumns(int icon_columns, int tile_columns) {
  icon_columns_ = std::max(icon_columns, 1);
  tile_columns_ = std::max(tile_columns, 1);
}

bool CWindowListViewCtrl::Attach(IHVFrame* container) {
  Reset();
  if (!container) return false;
  adapter_ = std::make_unique<COVListViewAdpaterPtr<CWindowListViewCtrl>>(
      this, &CWindowListViewCtrl::GetItemCount, &CWindowListViewCtrl::GetItemFrame,
      &CWindowListViewCtrl::IsTrueItem, &CWindowListViewCtrl::GetItemType);
  list_view_.Reset(
      CreateByXtml<IOVListView>(L"platformxtml:menuWnd.xml|windowListGrid", container));
  // On failure the adapter goes too, which leaves the object as it is after Reset.
  if (!list_view_) {
    ORVANE_LOG(Error) << "the list view of the share picker could not be made";
    adapter_.reset();
    return false;
  }
  list_view_->SetAdapter(*adapter_);
  messages_.AddListener(list_view_, &CWindowListViewCtrl::OnListViewEvent);
  list_view_->OnDataSetChanged(/*reset=*/true);
  return true;
}

// The order matters: listeners go first, then the list view is parted from the adapter, and the
// adapter is destroyed last, because the view was given a reference to it. Calling this twice, or
// before Attach, does no harm.
void CWindowListViewCtrl::Reset() {
  messages_.Clear();
  if (list_view_) list_view_->SetAdapter(nullptr);
  list_view_.Reset();
  adapter_.reset();
  pointed_index_ = -1;
}

void CWindowListViewCtrl::NotifyDataChanged() {
  if (list_view_) list_view_->OnDataSetChanged(/*reset=*/false);
}

int CWindowListViewCtrl::GetItemCount() {
  // After a data change the same cell may hold another entry, so the hover is forgotten and the
  // next pointer move reports its tile again.
  pointed_index_ = -1;
  const share_grid::Counts counts = owner_->GetItemCounts();
  icon_count_ = counts.icons;
  screen_rows_ = share_grid::ScreenRows(counts, tile_columns_);
  return share_grid::RowCount(counts, tile_columns_);
}

int CWindowListViewCtrl::GetItemType(int row) {
  return static_cast<int>(share_grid::KindOfRow(row, screen_rows_));
}

bool CWindowListViewCtrl::IsTrueItem(int row) { return row != screen_rows_; }

// A recycled row is refilled in place and must be of the kind that the index asks for, since
// filling looks up children by name. A new row is filled with create set, which skips that lookup.
ATL::CComPtr<IHVFrame> CWindowListViewCtrl::GetItemFrame(const uikit::ItemRequest& request) {
  if (request.recycled) {
    FillRow(request.index, request.recycled, /*create=*/false);
    return request.recycled;
  }
  ATL::CComPtr<IHVFrame> row = CreateRowFrame(request.index, request.parent);
  if (row) FillRow(request.index, row, /*create=*/true);
  return row;
}

ATL::CComPtr<IHVFrame> CWindowListViewCtrl::CreateRowFrame(int row, IHVFrame* parent) {
  return CreateHVFrameByXtml(row == screen_rows_ ? L"platformxtml:menuWnd.xml|ListTitleItem"
                                                 : L"platformxtml:menuWnd.xml|ListBodyItem",
                             parent);
}

// The title row takes a list row but no grid indices, so window rows are shifted back by one. With
// 3 columns and 2 screen rows, the title is row 2, and row 3 becomes data row 2, whose tiles start
// at grid index 6.
void CWindowListViewCtrl::FillRow(int row, IHVFrame* element, bool create) {
  if (row < screen_rows_) return FillBodyRow(row, element, create, RowKind::kScreens);
  if (row == screen_rows_) return FillTitleRow(element, create);
  FillBodyRow(row - 1, element, create, RowKind::kWindows);
}

void CWindowListViewCtrl::FillBodyRow(int data_row, IHVFrame* element, bool create, RowKind kind) {
  if (!element || data_row < 0) return;
  for (int column = 0; column < tile_columns_; ++column) {
    const int grid_index = tile_columns_ * data_row + column;
    // A row that was made for fewer entries gets the tiles that it lacks.
    const hv::Ref<IHVFrame> tile =
        create ? nullptr : FindOptionalChild<IHVFrame>(element, ItemName(column));
    if (tile) {
      owner_->UpdateWindowItemFrame(grid_index, kind, element, tile);
      continue;
    }
    ATL::CComPtr<IHVFrame> made;
    owner_->GetWindowItemFrame(grid_index, kind, element, &made);
    // Without the name, the next refill would not find this tile and would make a second one in
    // its place.
    if (made) made->SetName(ItemName(column));
  }
}

void CWindowListViewCtrl::FillTitleRow(IHVFrame* element, bool create) {
  if (!element) return;
  const hv::Ref<IHVFrame> band = FindChildFrame(element, L"ListTitleFrame");
  const hv::Ref<IHVFrame> icons = FindChildFrame(element, L"IconContainer");
  if (create && band) {
    band->SetBackground(hv::MakeColorDrawing(kTitleBandColor));
    ATL::CComPtr<IHVFrame> head;
    owner_->GetIconItemFrame(share_grid::kHeadIcon, /*head=*/true, band, &head);
    if (head) {
      head->SetPosition(kHeadIconAt);
      head->SetName(IconName(share_grid::kHeadIcon));
    }
  } else if (band) {
    // Its title may have come after the row was made.
    if (const auto head = FindChildFrame(band, IconName(share_grid::kHeadIcon))) {
      owner_->UpdateIconItemFrame(share_grid::kHeadIcon, /*head=*/true, band, head);
      head->SetPosition(kHeadIconAt);
    }
  }

  const float scale = hv::dpi::GetDPIScale();
  // The layout below has the scale worked in already, so it is applied as device pixels; the head
  // icon above was placed before this helper took effect.
  const CDPIScaleIgnoreHelper device_pixels;
  const share_grid::TitleBand layout =
      share_grid::LayOutTitleBand(icon_count_, icon_columns_, scale);
  if (band) band->SetSize(layout.band);
  element->SetSize(layout.row);
  if (!icons) return;

  // Icons are reused, not removed: all are hidden first, then those still needed are shown. With 5
  // present and 3 wanted, icon_3 and icon_4 stay hidden; with 3 present and 5 wanted, those two
  // are made. The child count serves as the index range, so the names must run from 0 without a
  // gap.
  const int existing = static_cast<int>(icons->GetChildren().size());
  for (int i = 0; i < existing; ++i) {
    FindChildFrame(icons, IconName(i))->SetHidden(true);
  }
  for (int i = 0; i < icon_count_; ++i) {
    ATL::CComPtr<IHVFrame> icon;
    if (i < existing) {
      icon = FindChildFrame(icons, IconName(i));
      if (icon) {
        icon->SetHidden(false);
        owner_->UpdateIconItemFrame(i, /*head=*/false, icons, icon);
      }
    } else {
      owner_->GetIconItemFrame(i, /*head=*/false, icons, &icon);
    }
    if (!icon) continue;
    icon->SetPosition(share_grid::IconPosition(i, icon_columns_, scale));
    icon->SetName(IconName(i));
  }
}

// ---- The pointer --------------------------------------------------------------------------------

void CWindowListViewCtrl::OnListViewEvent(hv::Message& message) {
  if (message.id == hv::MessageId::kFocusChanged && message.active) return OnTileFocused(message);
  if (message.id != hv::MessageId::kPointerMove && message.id != hv::MessageId::kClick) return;
  const int row = RowOf(message.sender);
  // Over the title row nothing changes, so the tile pointed at last keeps its hover.
  if (row == uikit::kNoItem || row == screen_rows_) return;
  const ATL::CComPtr<IHVFrame> row_frame(list_view_->GetVisibleItem(row));
  if (!row_frame) return;
  const POINT cursor = hv::CursorPosition();
  if (message.id == hv::MessageId::kPointerMove) return UpdatePointedItem(row_frame, cursor, row);
  if (TileAt(row_frame, cursor, nullptr)) owner_->OnWindowItemClick(cursor);
}

// The keyboard chooses a tile as the pointer does, by coming to it.
void CWindowListViewCtrl::OnTileFocused(const hv::Message& message) {
  const int row = RowOf(message.sender);
  if (row == uikit::kNoItem || row == screen_rows_) return;
  const ATL::CComPtr<IHVFrame> row_frame(list_view_->GetVisibleItem(row));
  for (int column = 0; row_frame && column < tile_columns_; ++column) {
    const hv::Ref<IHVFrame> tile = FindOptionalChild<IHVFrame>(row_frame, ItemName(column));
    // Only focus on the tile itself counts, not on an element inside it.
    if (!tile || tile.Get() != message.sender) continue;
    const int focused = tile_columns_ * row + column;
    if (focused == pointed_index_) return;
    LeaveItem(std::exchange(pointed_index_, focused));
    return owner_->OnWindowItemHover(tile);
  }
}

// Messages may come from an element deep inside a row, so this climbs the parents until the list
// view knows one as an item.
int CWindowListViewCtrl::RowOf(IHVFrame* sender) {
  for (hv::Ref<IHVFrame> frame = sender; frame; frame = frame->GetParent()) {
    if (const int row = list_view_->GetItemIndex(frame); row != uikit::kNoItem) return row;
  }
  return uikit::kNoItem;
}

ATL::CComPtr<IHVFrame> CWindowListViewCtrl::TileAt(IHVFrame* row, POINT cursor, int* column) {
  // The cursor is in device pixels, so the tile rectangles have to be read in them as well.
  const CDPIScaleIgnoreHelper device_pixels;
  for (int c = 0; c < tile_columns_; ++c) {
    const hv::Ref<IHVFrame> tile = FindOptionalChild<IHVFrame>(row, ItemName(c));
    if (!tile || !tile->IsVisible() || !Contains(tile, cursor)) continue;
    if (column) *column = c;
    return tile;
  }
  return nullptr;
}

void CWindowListViewCtrl::UpdatePointedItem(IHVFrame* row, POINT cursor, int row_index) {
  int column = 0;
  const ATL::CComPtr<IHVFrame> tile = TileAt(row, cursor, &column);
  // In a gap between tiles the previous tile stays the pointed one.
  if (!tile) return;
  // This index counts list rows, title row included, so below the title it is tile_columns_ higher
  // than the grid index.
  const int pointed = tile_columns_ * row_index + column;
  if (pointed == pointed_index_) return;
  const int previous = std::exchange(pointed_index_, pointed);
  if (previous != -1) LeaveItem(previous);
  owner_->OnWindowItemHover(tile);
}

// Splits the index back into its cell: with 3 columns, 10 is row 3, column 1. A row that is no
// longer visible gets no leave call.
void CWindowListViewCtrl::LeaveItem(int pointed) {
  if (pointed < 0) return;
  const ATL::CComPtr<IHVFrame> row(list_view_->GetVisibleItem(pointed / tile_columns_));
  if (!row) return;
  if (const auto tile = FindOptionalChild<IHVFrame>(row, ItemName(pointed % tile_columns_))) {
    owner_->OnWindowItemLeave(tile);
  }
}

ATL::CComPtr<IHVFrame> CWindowListViewCtrl::SelectItem(int grid_index) {
  if (!list_view_) return nullptr;
  const auto cell = share_grid::CellOfGridIndex(grid_index, screen_rows_, tile_columns_);
  if (!cell) return nullptr;
  const ATL::CComPtr<IHVFrame> row(list_view_->GetVisibleItem(cell->row));
  if (!row) return nullptr;
  const hv::Ref<IHVFrame> tile = FindOptionalChild<IHVFrame>(row, ItemName(cell->column));
  if (!tile) return nullptr;
  // Stored without telling the owner, so a pointer move or focus on this same tile causes no hover
  // call. When no tile is found, the old index stays.
  pointed_index_ = cell->row * tile_columns_ + cell->column;
  return tile;
}
