/*
 * Loads a hidden pop-up from a skin, fills its list from the derived class's GetItemCount and
 * GetItemFrame, and turns clicks and keys into OnRowClicked. Keys arrive in two ways: the owner of
 * a field passes them to OnFieldKey, and the pop-up's own key listener does the same when it has
 * the keyboard. However a row is chosen, the pop-up is hidden before OnRowClicked runs, so the
 * derived class can show it again from there.
 */
#include "ui/inmeeting/simultaneous/popup_list_view.h"

#include <algorithm>

#include "hv/dpi.h"
#include "hv/theme.h"
#include "uikit/helper/hv_helper_func.h"

PopupListView::PopupListView(std::wstring_view skin, std::wstring_view list)
    : skin_(skin), list_name_(list) {}

hv::Ref<IHVFrame> PopupListView::BuildFrame(IHVFrame* host, const Variant& /*params*/) {
  const auto popup = LoadSkin(skin_, host);
  if (!popup) return nullptr;
  list_ = Find<IOVListView>(list_name_);
  // A skin without the list still gives a pop-up, which is why OnFieldKey, ShowRows and RefillRows
  // test list_.
  if (!list_) return root_frame();
  list_->HighlightItems();
  list_->ReachByKeyboard();
  list_->SetAdapter(adapter_);
  // The pop-up holds a few rows: a longer list says so at rest, not only under the pointer.
  list_->GetScrollBar(hv::Axis::kVertical)->SetRevealOnHover(false);
  On(list_, uikit::list_event::kClick, &PopupListView::OnListClick);
  On(list_, uikit::list_event::kInvoked, &PopupListView::OnListInvoked);
  // A list shown with the keyboard takes its keys as the field of a search list passes them on.
  // The rows themselves, once they have the keyboard, take all keys but Escape.
  messages_.AddPreListener(root_frame(), [this](hv::Message& message) {
    if (message.id != hv::MessageId::kKeyDown) return;
    if (message.key != VK_ESCAPE && hv::helper::IsDescendantFrame(message.sender, list_)) return;
    if (OnFieldKey(message.key)) message.handled = true;
  });
  return root_frame();
}

void PopupListView::SetPosition(int x, int y) {
  if (!window()) return;
  const CDPIScaleIgnoreHelper device_pixels;
  const hv::Insets shadow = window()->GetBorderInsets();
  // The window's corner is that of its shadow: for a body at x = 100 with 8 pixels of shadow on
  // the left, the window goes to 92.
  window()->SetPosition({x - shadow.left, y - shadow.top});
}

void PopupListView::PlaceBeside(const RECT& anchor) {
  if (const auto popup = ATL::QueryAs<IHVPopupWin>(window().Get())) {
    popup->PlaceBeside(anchor, hv::MenuPlacement::kBelow);
  }
}

bool PopupListView::IsShown() const { return window() && window()->IsVisible(); }

void PopupListView::Hide() {
  if (window()) window()->Show(SW_HIDE);
}

bool PopupListView::OnFieldKey(UINT key) {
  if (!list_ || !IsShown()) return false;
  const int count = GetItemCount();
  const int marked = list_->GetHotIndex();
  switch (key) {
    case VK_DOWN:
    case VK_UP: {
      // Even an empty list uses the key up, so the field does not act on it while the list shows.
      if (count == 0) return true;
      const int step = key == VK_DOWN ? 1 : -1;
      // With five rows and no mark, Down starts at row 0 and Up at row 4. The marks do not wrap
      // round: Down on row 4 stays there.
      const int next = marked == uikit::kNoItem ? (step > 0 ? 0 : count - 1)
                                                : std::clamp(marked + step, 0, count - 1);
      list_->SetHotIndex(next);
      list_->EnsureItemVisible(next);
      return true;
    }
    case VK_RETURN:
      // Without a mark, Enter is left to the field. A mark at or past the count points at no row
      // and is treated the same way.
      if (marked == uikit::kNoItem || marked >= count) return false;
      Hide();
      OnRowClicked(marked);
      return true;
    case VK_ESCAPE:
      Hide();
      return true;
    default:
      return false;
  }
}

void PopupListView::ShowRows(bool activate, int chosen) {
  if (!window()) return;
  // Filled before it is shown, so that the pop-up appears with its new rows and height.
  RefillRows();
  window()->Show(activate ? SW_SHOW : SW_SHOWNA);
  if (!list_) return;
  if (chosen >= 0 && chosen < GetItemCount()) {
    list_->SetSelectedIndex(chosen);
    list_->EnsureItemVisible(chosen);
  }
  if (activate) list_->FocusItems();
}

void PopupListView::RefillRows() {
  if (!list_) return;
  list_->OnDataSetChanged(/*reset=*/true);
  if (FitsHeightToRows()) FitHeightToRows();
}

void PopupListView::FitHeightToRows() {
  const CDPIScaleIgnoreHelper device_pixels;
  // The heights read below are right only once the layout has taken in the new rows.
  window()->UpdateLayout();
  // The skin's height, before the first fit.
  if (!tallest_list_) tallest_list_ = std::max(list_->GetHeight(), 1);
  IHVFrame* const first = list_->GetVisibleItem(0);
  // Every row is taken to be as high as the first; a list without rows counts as 0.
  const int rows = first ? GetItemCount() * first->GetHeight() : 0;
  const int band = window()->GetHeight() - list_->GetHeight();
  // The band is the part of the window outside the list. With a band of 20 and a skin height of
  // 130, three rows of 30 make the window 110 high and five rows 150, the list then scrolling.
  // Without rows the list keeps one pixel.
  window()->SetHeight(band + std::clamp(rows, 1, tallest_list_));
  window()->UpdateLayout();
}

void PopupListView::OnListInvoked(IZRData* data) {
  const int index = uikit::ItemIndexOf(data);
  if (index == uikit::kNoItem || index >= GetItemCount()) return;
  Hide();
  OnRowClicked(index);
}

void PopupListView::OnListClick(IZRData* data) {
  const int index = uikit::ItemIndexOf(data);
  if (index == uikit::kNoItem) return;
  Hide();
  OnRowClicked(index);
}
