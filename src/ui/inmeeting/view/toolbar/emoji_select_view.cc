#include "ui/inmeeting/view/toolbar/emoji_select_view.h"

#include "hv/dpi.h"
#include "util/log.h"

hv::Ref<IHVFrame> EmojiSelectView::BuildFrame(IHVFrame*, const Variant&) {
  popup_ =
      LoadSkin<IHVPopupWin>(L"platformxtml:EmojiFloatWnd.xml|OVEmojiSelectWnd", parent_frame());
  popup_->SetAutoHide(true);
  anchor_ = FindChildFrame(parent_frame(), L"sendEmojiButton");
  return root_frame();
}

void EmojiSelectView::OnFrameCreated(IHVFrame*) {
  const auto on_click = [this, life = weak_from_this()](int index) {
    ORVANE_LOG(Trace) << "emoji itm click:" << index;
    if (const auto self = life.lock()) OnHide();
  };
  panel_ = MakeView<EmojiSelectPanelView>(orvane::GetAppViewModel(contract::emoji_panel::kModelId),
                                          EmojiSelectPanelView::PanelType::kToolbar,
                                          /*dark=*/false, on_click);
  panel_->Init(weak_from_this(), Find(L"content"));
}

void EmojiSelectView::OnActivate() {
  On(root_frame(), hv::event::kPopupAutoHidden, &EmojiSelectView::OnHide);
  On(root_frame(), hv::event::kWindowClosing, &EmojiSelectView::OnPopupClosed);
}

void EmojiSelectView::Show(bool show) {
  if (!show) return popup_->Show(SW_HIDE);
  {
    const CDPIScaleIgnoreHelper device_pixels;
    const RECT anchor = anchor_->GetScreenRect();
    const SIZE size = popup_->GetSize();
    popup_->SetPosition(
        {anchor.left - (size.cx - hv::SizeOf(anchor).cx) / 2, anchor.top - size.cy});
  }
  popup_->Show(SW_SHOW);
  popup_->BringToTop();
}

void EmojiSelectView::OnHide() {
  const hv::Ref<IHVPopupWin> popup = popup_;
  popup->Show(SW_HIDE);
  popup->Close(IDCANCEL);
}

void EmojiSelectView::OnPopupClosed() {
  popup_.Reset();
  if (const auto callback = std::exchange(on_closed_, nullptr)) callback();
}
