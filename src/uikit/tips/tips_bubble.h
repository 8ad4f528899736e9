#pragma once

#include <functional>

#include "basalt/timer.h"
#include "uikit/tips/bubble_view.h"

// A text with an arrow that points at something. It fades out at a click on it or in the window of
// its host, when it loses the focus, or after a time, and then disposes itself. A view that needs
// only one tip at a time uses AppView::ShowTipsBubble.
class TipsBubble : public BubbleView {
 public:
  // For Init. With `up`, the arrow points up and the bubble lies below its anchor.
  static Variant MakeParams(bool up);

  // What a tip is built from.
  struct Build {
    std::weak_ptr<AppBaseView> parent;
    IHVFrame* host = nullptr;
    bool up = false;  // As for MakeParams.
    TipsStyle style = TipsStyle::kNormal;
    std::wstring_view text;
  };
  // Builds `bubble` to point at `anchor` from the side that `build` asks for, and gives it back.
  // Where that side has no room on the anchor's monitor and the other has, it gives instead a new
  // bubble built to the other side, and disposes `bubble`. Where neither has room for the whole
  // text, the roomier side shows as many of its lines as fit, the last ending in an ellipsis.
  // Shifted onto the monitor, a tip would lie over its anchor and take the pointer from it; one
  // shown when the pointer enters would then go and come back for as long as the pointer rests.
  static std::shared_ptr<TipsBubble> BuildBeside(std::shared_ptr<TipsBubble> bubble,
                                                 const Build& build, IHVFrame* anchor);

  // These two need a bubble that is built.
  void SetContent(std::wstring_view text);
  void SetStyle(TipsStyle style);

  // Counted from each Show.
  void SetAutoHideTimeout(int64_t timeout_ms) { auto_hide_ms_ = timeout_ms; }
  void SetClickCallback(std::function<void()> callback) { on_click_ = std::move(callback); }
  // Runs when the bubble is disposed or loses its window, but not when it is merely released.
  void SetCloseCallback(std::function<void()> callback) { on_close_ = std::move(callback); }

  // The arrow points at `point`, unless the bubble has to be shifted to stay on that monitor.
  void SetPosition(POINT point) override;
  void Show(bool topmost) override;

 private:
  // How tall it may be to point at `anchor` from its own side and stay on that monitor.
  int RoomBeside(IHVFrame* anchor) const;
  // It needs its content.
  bool FitsBeside(IHVFrame* anchor) const { return GetBodySize().cy <= RoomBeside(anchor); }
  // Drops the lines of its content that take it past RoomBeside.
  void ShortenToFitBeside(IHVFrame* anchor);

  hv::Ref<IHVFrame> BuildFrame(IHVFrame* host, const Variant& params) override;
  void OnActivate() override;
  void OnDeactivate() override;
  POINT GetPointOf(const RECT& anchor) const override;
  void OnFadedOut() override { Dispose(); }

  void OnFocusChanged(hv::Message& message);
  void OnInnerFrameMessage(hv::Message& message);
  void OnHostWindowMessage(hv::Message& message);

  bool arrow_up_ = false;
  int64_t auto_hide_ms_ = kNoAutoHide;
  int64_t shown_at_ms_ = 0;
  basalt::Timer auto_hide_timer_;
  std::function<void()> on_click_;
  std::function<void()> on_close_;
};
