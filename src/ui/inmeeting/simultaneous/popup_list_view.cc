#include "ui/inmeeting/simultaneous/popup_list_view.h"

#include <algorithm>

#include "hv/dpi.h"
#include "hv/theme.h"

PopupListView::PopupListView(std::wstring_view skin, std::wstring_view list)
    : skin_(skin), list_name_(list) {}

hv::Ref<IHVFrame> PopupListView::BuildFrame(IHVFrame* host, const Variant& /*params*/) {
  const auto popup = LoadSkin(skin_, host);
  if (!popup) return nullptr;
  list_ = Find<IOVListView>(list_name_);
  if (!list_) return root_frame();
  const auto highlight = hv::MakeColorDrawing(hv::theme::GetColor("row-hover"));
  list_->SetItemBackgrounds(nullptr, highlight, highlight);
  list_->SetAdapter(adapter_);
  On(list_, uikit::list_event::kClick, &PopupListView::OnListClick);
  const CDPIScaleIgnoreHelper device_pixels;
  tallest_list_ = list_->GetHeight();
  return root_frame();
}

void PopupListView::SetPosition(int x, int y) {
  if (!window()) return;
  const CDPIScaleIgnoreHelper device_pixels;
  const hv::Insets shadow = window()->GetBorderInsets();
  window()->SetPosition({x - shadow.left, y - shadow.top});
}

bool PopupListView::IsShown() const { return window() && window()->IsVisible(); }

void PopupListView::Hide() {
  if (window()) window()->Show(SW_HIDE);
}

void PopupListView::ShowRows(bool activate) {
  if (!window()) return;
  RefillRows();
  window()->Show(activate ? SW_SHOW : SW_SHOWNA);
}

void PopupListView::RefillRows() {
  if (!list_) return;
  list_->OnDataSetChanged(/*reset=*/true);
  FitHeightToRows();
}

void PopupListView::FitHeightToRows() {
  const CDPIScaleIgnoreHelper device_pixels;
  const int rows = list_->GetContentView()->GetHeight();
  const int wanted = std::clamp(rows, 1, tallest_list_);
  if (const int excess = list_->GetHeight() - wanted) {
    window()->SetHeight(window()->GetHeight() - excess);
    window()->UpdateLayout();
  }
}

void PopupListView::OnListClick(IZRData* data) {
  const int index = uikit::ItemIndexOf(data);
  if (index == uikit::kNoItem) return;
  Hide();
  OnRowClicked(index);
}
