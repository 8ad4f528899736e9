#pragma once

#include <vector>

#include "uikit/control/item_view.h"

// Rows of any lengths, one after the other. A row is as long as its frame wants to be, and is
// stretched across the view. <list-view>, or CreateElement<COVListView>(parent).
struct IOVListView : virtual IOVItemView {
  static constexpr CLSID kClassId = ATL::ParseGuid("9E7BDA19-AF87-4869-BA79-80FAB5FA98CB");

  // Only before Create; false afterwards.
  virtual bool SetHorizontal(bool horizontal) = 0;
  // Logical pixels after every row, the last one too. Takes effect like SetAdapter. The adapter
  // may change it in GetItemFrame: a row is followed by the gap that holds once it was handed out.
  virtual void SetItemSpacing(int spacing) = 0;

  bool IsItemSelected(int index) { return index != uikit::kNoItem && index == GetSelectedIndex(); }
};
ATL_INTERFACE_ID(IOVListView, "B1C7CDF1-9BFA-491C-AB92-9DA19062B23A");

hv::Ref<IOVListView> FindChildListView(IHVElement* root, std::wstring_view name);

class COVListView : public uikit::WithInterface<uikit::ItemView, IOVListView> {
 public:
  COVListView();

  // IOVListView
  bool SetHorizontal(bool horizontal) override;
  void SetItemSpacing(int spacing) override { item_spacing_ = spacing; }

 private:
  // ItemView
  int MeasureItems(SIZE view) override;
  bool NeedsMeasuring(SIZE measured, SIZE room) const override;
  uikit::ItemRange CalcVisibleRange(int scroll_offset, SIZE view) const override;
  bool PlaceItem(int index, IHVFrame* frame) const override;
  std::optional<int> ItemOffset(int index) const override;

  void StretchAcross(IHVFrame* frame) const;
  int MeasureRow(IHVFrame* frame) const;
  // The gap after a row counts as part of it.
  int FindItemAtOffset(int offset) const;

  int item_spacing_ = 0;
  int cross_extent_ = 0;
  std::vector<int> offsets_;  // Where each row starts.
};
