#pragma once

#include <string_view>

#include "uikit/control/ov_list_view.h"
#include "uikit/view/app_view.h"

// A list that drops down below the control that it serves, in a pop-up window of its own: the
// area-code list, the language list and the member query. The pop-up is built hidden; its owner
// places it and shows it, and a click on a row hides it again.
class PopupListView : public AppView {
 public:
  // Puts the top-left corner of the pop-up's body at (x, y), in device pixels. Nothing before the
  // view is built.
  void SetPosition(int x, int y);
  // Puts the body under `anchor`, or over it where the monitor has no room below, and keeps it on
  // that side as the rows come and go. In device pixels.
  void PlaceBeside(const RECT& anchor);
  bool IsShown() const;
  void Hide();
  // For a key in the field that the shown list serves: Down and Up mark a row as the pointer
  // would, Enter chooses the marked one and Escape hides the list. True when the key was used.
  // A list shown with the keyboard takes its keys itself, as every drop-down list does: Up,
  // Down, Home and End mark a row, Enter or Space chooses it, and Escape hides the list.
  bool OnFieldKey(UINT key);

 protected:
  // The pop-up "window" of `skin`, whose list view is "list", grows with its rows up to the height
  // that the skin gives it.
  PopupListView(std::wstring_view skin, std::wstring_view list);

  hv::Ref<IHVFrame> BuildFrame(IHVFrame* host, const Variant& params) override;

  // Fills the rows anew and shows the pop-up, with the row `chosen` marked; without `activate`
  // the keyboard stays where it is.
  void ShowRows(bool activate, int chosen = uikit::kNoItem);
  // Fills the rows anew; a hidden pop-up stays hidden.
  void RefillRows();

  // Whether the pop-up grows with its rows up to the skin's height, or keeps the height it has.
  virtual bool FitsHeightToRows() const { return true; }

  virtual int GetItemCount() = 0;
  virtual ATL::CComPtr<IHVFrame> GetItemFrame(const uikit::ItemRequest& request) = 0;
  // A row of the list as shown was clicked. The pop-up is hidden already.
  virtual void OnRowClicked(int index) = 0;

  const hv::Ref<IOVListView>& list() const { return list_; }

 private:
  void FitHeightToRows();
  void OnListClick(IZRData* data);
  void OnListInvoked(IZRData* data);

  const std::wstring skin_;
  const std::wstring list_name_;
  hv::Ref<IOVListView> list_;
  int tallest_list_ = 0;  // In device pixels, as the skin has it.
  COVListViewAdpaterPtr<PopupListView> adapter_{this, &PopupListView::GetItemCount,
                                                &PopupListView::GetItemFrame};
};
