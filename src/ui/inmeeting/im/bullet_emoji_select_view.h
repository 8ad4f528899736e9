#pragma once

#include <functional>

#include "ui/inmeeting/view/toolbar/emoji_select_panel_view.h"

// Where the picker's window goes, in device pixels: its left edge 16 px left of the emoji button,
// its bottom 2 px above the button's top.
RECT PlaceBulletEmojiPicker(const RECT& anchor, SIZE window);

// The dark pop-up with the emoji table over the quick-reply bar of the chat's bullets. It never
// takes the activation, so that the meeting keeps the keyboard.
class BulletEmojiSelectView : public AppView {
 public:
  // Runs once, when the window closes. It may dispose of this view.
  void SetSelectCallback(std::function<void()> callback) { on_closed_ = std::move(callback); }
  // Does nothing before the window is built or after it has closed.
  void Show(bool show);

 private:
  hv::Ref<IHVFrame> BuildFrame(IHVFrame* host, const Variant& params) override;
  void OnFrameCreated(IHVFrame* root) override;
  void OnActivate() override;
  void OnDispose() override { panel_.Reset(); }

  void OnHide();
  void OnPopupClosed();

  hv::Ref<IHVPopupWin> popup_;
  hv::Ref<IHVFrame> anchor_;
  std::function<void()> on_closed_;
  ViewHolder<EmojiSelectPanelView> panel_;
};
