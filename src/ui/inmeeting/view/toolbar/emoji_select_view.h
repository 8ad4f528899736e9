#pragma once

#include <functional>

#include "ui/inmeeting/view/toolbar/emoji_select_panel_view.h"

// The pop-up with the emoji table above the toolbar's emoji button.
class EmojiSelectView : public AppView {
 public:
  // Runs once, when the window closes. It may dispose of this view.
  void SetSelectCallback(std::function<void()> callback) { on_closed_ = std::move(callback); }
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
