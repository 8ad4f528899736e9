#pragma once

#include <memory>

#include "hv/owned.h"
#include "ui/inmeeting/menu/screen_share_menu/share_grid.h"
#include "uikit/control/ov_list_view.h"
#include "uikit/element/message_listener_helper.h"

// What the share picker's grid asks of its owner. A "provide" answers 0 when it gave an element,
// and 1 when the index lies beyond the entries.
class IWindowListViewCtrl {
 public:
  virtual ~IWindowListViewCtrl() = default;

  virtual int GetWindowItemFrame(int grid_index, share_grid::RowKind kind, IHVFrame* row,
                                 ATL::CComPtr<IHVFrame>* out) = 0;
  virtual int UpdateWindowItemFrame(int grid_index, share_grid::RowKind kind, IHVFrame* row,
                                    IHVFrame* tile) = 0;
  virtual share_grid::Counts GetItemCounts() = 0;
  virtual int GetIconItemFrame(int icon_index, bool head, IHVFrame* parent,
                               ATL::CComPtr<IHVFrame>* out) = 0;
  virtual int UpdateIconItemFrame(int icon_index, bool head, IHVFrame* parent, IHVFrame* icon) = 0;
  virtual void OnWindowItemHover(IHVFrame* tile) = 0;
  virtual void OnWindowItemLeave(IHVFrame* tile) = 0;
  // The cursor, on the screen.
  virtual void OnWindowItemClick(POINT cursor) = 0;
};

// Lays the share picker out in a list view: the rows of screens, one title row with the
// application icons, then the rows of windows. Knows nothing of entries; every tile and icon comes
// from the owner, and every pointer event goes back to it.
class CWindowListViewCtrl : public std::enable_shared_from_this<CWindowListViewCtrl> {
 public:
  explicit CWindowListViewCtrl(IWindowListViewCtrl* owner) : owner_(owner) {}
  CWindowListViewCtrl(const CWindowListViewCtrl&) = delete;
  CWindowListViewCtrl& operator=(const CWindowListViewCtrl&) = delete;
  virtual ~CWindowListViewCtrl();

  // Values below 1 count as 1.
  void SetColumns(int icon_columns, int tile_columns);
  // Puts a list view into `container`. False when it cannot be made.
  bool Attach(IHVFrame* container);
  void Reset();

  // The tile of a grid index, which then counts as the one under the pointer. Null when it has
  // none.
  ATL::CComPtr<IHVFrame> SelectItem(int grid_index);
  void NotifyDataChanged();

  const hv::Ref<IOVListView>& list_view() const { return list_view_.ref(); }

 private:
  int GetItemCount();
  bool IsTrueItem(int row);
  int GetItemType(int row);
  ATL::CComPtr<IHVFrame> GetItemFrame(const uikit::ItemRequest& request);

  ATL::CComPtr<IHVFrame> CreateRowFrame(int row, IHVFrame* parent);
  void FillRow(int row, IHVFrame* element, bool create);
  void FillBodyRow(int data_row, IHVFrame* element, bool create, share_grid::RowKind kind);
  void FillTitleRow(IHVFrame* element, bool create);

  void OnListViewEvent(hv::Message& message);
  void OnTileFocused(const hv::Message& message);
  int RowOf(IHVFrame* sender);
  // The tile of the row that lies under the point, which is in device pixels. Null when none does.
  ATL::CComPtr<IHVFrame> TileAt(IHVFrame* row, POINT cursor, int* column);
  void UpdatePointedItem(IHVFrame* row, POINT cursor, int row_index);
  void LeaveItem(int pointed);

  IWindowListViewCtrl* const owner_;
  hv::Owned<IOVListView> list_view_;
  std::unique_ptr<COVListViewAdpaterPtr<CWindowListViewCtrl>> adapter_;
  CHVMessageListenerHelper<CWindowListViewCtrl> messages_{this};
  int pointed_index_ = -1;
  int icon_columns_ = 1;
  int tile_columns_ = 1;
  int icon_count_ = 0;
  int screen_rows_ = 0;
};
