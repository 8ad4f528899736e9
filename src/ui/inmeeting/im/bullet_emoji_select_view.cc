#include "ui/inmeeting/im/bullet_emoji_select_view.h"

#include "hv/dpi.h"
#include "util/log.h"

namespace {

constexpr int kLeftOverhang = 16;
constexpr int kGapAbove = 2;

}  // namespace

RECT PlaceBulletEmojiPicker(const RECT& anchor, SIZE window) {
  const LONG left = anchor.left - kLeftOverhang;
  const LONG bottom = anchor.top - kGapAbove;
  return {left, bottom - window.cy, left + window.cx, bottom};
}

hv::Ref<IHVFrame> BulletEmojiSelectView::BuildFrame(IHVFrame*, const Variant&) {
  if (popup_) return root_frame();
  popup_ = LoadSkin<IHVPopupWin>(L"platformxtml:EmojiFloatWnd.xml|OVBulletEmojiSelectWnd",
                                 parent_frame());
  if (!popup_) return nullptr;
  popup_->SetAutoHide(true);
  anchor_ = FindChildFrame(parent_frame(), L"QuickReplyEmojiBtn");
  return root_frame();
}

void BulletEmojiSelectView::OnFrameCreated(IHVFrame*) {
  const auto on_click = [this, life = weak_from_this()](int index) {
    ORVANE_LOG(Trace) << "emoji itm click:" << index;
    if (const auto self = life.lock()) OnHide();
  };
  panel_ = MakeView<EmojiSelectPanelView>(orvane::GetAppViewModel(contract::emoji_panel::kModelId),
                                          EmojiSelectPanelView::PanelType::kBulletChat,
                                          /*dark=*/true, on_click);
  panel_->Init(weak_from_this(), Find(L"content"));
}

void BulletEmojiSelectView::OnActivate() {
  On(root_frame(), hv::event::kPopupAutoHidden, &BulletEmojiSelectView::OnHide);
  On(root_frame(), hv::event::kWindowClosing, &BulletEmojiSelectView::OnPopupClosed);
}

void BulletEmojiSelectView::Show(bool show) {
  if (!popup_) return;
  if (!show) return popup_->Show(SW_HIDE);
  if (anchor_) {
    const CDPIScaleIgnoreHelper device_pixels;
    popup_->SetNoActivate(true);
    popup_->ModifyExStyle(0, WS_EX_NOACTIVATE);
    popup_->SetRect(PlaceBulletEmojiPicker(anchor_->GetScreenRect(), popup_->GetSize()));
  }
  popup_->Show(SW_SHOWNOACTIVATE);
}

void BulletEmojiSelectView::OnHide() {
  ORVANE_LOG(Trace) << "";
  if (!popup_) return;
  const hv::Ref<IHVPopupWin> popup = popup_;
  popup->Show(SW_HIDE);
  popup->Close(IDCANCEL);
}

void BulletEmojiSelectView::OnPopupClosed() {
  popup_.Reset();
  if (const auto callback = std::exchange(on_closed_, nullptr)) callback();
}
