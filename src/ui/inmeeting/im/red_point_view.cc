/*
 * Builds a red badge from the chat panel's skin and fits its size and shape to its text;
 * BuildFrame has to run before UpdateContent, which works on the elements found there.
 */
#include "ui/inmeeting/im/red_point_view.h"

#include "uikit/helper/hv_helper_func.h"
#include "util/log.h"

hv::Ref<IHVFrame> RedPointView::BuildFrame(IHVFrame* parent) {
  root_ = CreateHVFrameByXtml(L"platformxtml:chat_panel.xml|redPointView", parent);
  if (!root_) ORVANE_LOG(Error) << "create the red point view failed";
  circle_ = FindChildFrame(root_, L"circleBkg");
  bar_ = FindChildFrame(root_, L"roundRcBkg");
  label_ = FindChildStatic(root_, L"redPointStatic");
  return root_;
}

void RedPointView::UpdateContent(const std::wstring& text) {
  constexpr int kBarPadding = 8;
  const SIZE size = hv::helper::CalcTextSize(label_->GetFont(), text);
  const bool is_bar = text.size() > 1;
  // One character gets a square as high as the text; "12" measuring 14 by 16 gets a bar of 22 by
  // 16.
  root_->SetSize({is_bar ? size.cx + kBarPadding : size.cy, size.cy});
  circle_->SetHidden(is_bar);
  bar_->SetHidden(!is_bar);
  label_->SetSize(size);
  label_->SetText(text);
}
