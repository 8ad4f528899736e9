/*
 * Runs an emoji picker's pop-up from loading to closing. BuildFrame loads the window and finds its
 * button, OnFrameCreated puts the emoji panel inside, and Show places the window before showing
 * it. An emoji click and the window's auto-hide both lead to OnHide; the closing event then drops
 * popup_ and runs the owner's callback.
 */
#include "ui/inmeeting/view/toolbar/emoji_select_view.h"

#include "hv/dpi.h"
#include "util/log.h"

// For a button from x 100 to 140 with its top at 500, a window of 204 by 160 goes to x = 100 -
// (204 - 40) / 2 = 18 and y = 340.
POINT PlaceEmojiPickerAbove(const RECT& anchor, SIZE window) {
  return {anchor.left - (window.cx - hv::SizeOf(anchor).cx) / 2, anchor.top - window.cy};
}

EmojiSelectView::EmojiSelectView()
    : EmojiSelectView(Look{.skin = L"platformxtml:EmojiFloatWnd.xml|OVEmojiSelectWnd",
                           .anchor = L"sendEmojiButton",
                           .type = EmojiSelectPanelView::PanelType::kToolbar,
                           .dark = false,
                           .activates = true,
                           .place = &PlaceEmojiPickerAbove}) {}

hv::Ref<IHVFrame> EmojiSelectView::BuildFrame(IHVFrame*, const Variant&) {
  popup_ = LoadSkin<IHVPopupWin>(look_.skin, parent_frame());
  if (!popup_) return nullptr;
  popup_->SetAutoHide(true);
  anchor_ = FindChildFrame(parent_frame(), look_.anchor);
  return root_frame();
}

void EmojiSelectView::OnFrameCreated(IHVFrame*) {
  const auto on_click = [this, life = weak_from_this()](int index) {
    ORVANE_LOG(Trace) << "emoji itm click:" << index;
    // A click that outlives the view does nothing, and the lock keeps the view alive until OnHide
    // returns.
    if (const auto self = life.lock()) OnHide();
  };
  panel_ = MakeChild<EmojiSelectPanelView>(contract::emoji_panel::kModelId, Find(L"content"), {},
                                           look_.type, look_.dark, on_click);
}

void EmojiSelectView::OnActivate() {
  On(root_frame(), hv::event::kPopupAutoHidden, &EmojiSelectView::OnHide);
  On(root_frame(), hv::event::kWindowClosing, &EmojiSelectView::OnPopupClosed);
}

void EmojiSelectView::Show(bool show) {
  if (!popup_) return;
  if (!show) return popup_->Show(SW_HIDE);
  // Set before the window is shown, so that showing it does not take the keyboard focus.
  if (!look_.activates) {
    popup_->SetNoActivate(true);
    popup_->ModifyExStyle(0, WS_EX_NOACTIVATE);
  }
  if (anchor_) {
    // Within this scope the button's rectangle, the window's size and the position share one unit,
    // as EmojiPickerPlacement requires.
    const CDPIScaleIgnoreHelper device_pixels;
    popup_->SetPosition(look_.place(anchor_->GetScreenRect(), popup_->GetSize()));
  }
  if (!look_.activates) return popup_->Show(SW_SHOWNOACTIVATE);
  popup_->Show(SW_SHOW);
  popup_->BringToTop();
}

void EmojiSelectView::OnHide() {
  if (!popup_) return;
  // Closing can reach OnPopupClosed, which resets popup_, so a local reference holds the window
  // until Close returns.
  const hv::Ref<IHVPopupWin> popup = popup_;
  popup->Show(SW_HIDE);
  popup->Close(IDCANCEL);
}

void EmojiSelectView::OnPopupClosed() {
  popup_.Reset();
  // The member is emptied before the call, so the callback runs once. It may dispose of this view,
  // hence nothing may follow it here.
  if (const auto callback = std::exchange(on_closed_, nullptr)) callback();
}
