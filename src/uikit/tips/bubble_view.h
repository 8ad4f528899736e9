#pragma once

#include "uikit/element/hv_callbacks.h"
#include "uikit/view/app_view.h"

// What all bubbles share: a window of their own that follows its content, appears at once beside an
// anchor and leaves with a fade. Give a bubble its content before placing it.
class BubbleView : public AppView {
 public:
  // False while the frame has no window, or a minimised one.
  static bool CanShowAt(IHVFrame* anchor);

  // `point` is on the screen, in device pixels. Each kind of bubble has its own way of lying at it.
  virtual void SetPosition(POINT point) = 0;
  void PlaceAt(IHVFrame* anchor);

  // Also brings back a bubble that is fading.
  virtual void Show(bool topmost);
  // Places it and shows it, topmost when the anchor's window is. Nothing unless CanShowAt.
  void ShowAt(IHVFrame* anchor);
  // Fades it out; once, however often it is asked.
  void Hide();
  void HideWithoutAnimation();

  void SetActivateOnShow(bool activate) { activate_on_show_ = activate; }

 protected:
  // The skin's "innerframe" is the part that can be seen; the rest of the window is shadow.
  void LoadBubble(std::wstring_view skin, IHVFrame* host);
  const hv::Ref<IHVFrame>& inner_frame() const { return inner_frame_; }

  // The inner frame's, in device pixels.
  SIZE GetBodySize() const;
  void MoveBodyTo(POINT origin);

  // The point for SetPosition; by default the anchor's bottom left corner.
  virtual POINT GetPointOf(const RECT& anchor) const { return {anchor.left, anchor.bottom}; }
  virtual void OnFadedOut() = 0;

 private:
  void StopAnimation();

  hv::Ref<IHVFrame> inner_frame_;
  bool activate_on_show_ = true;
  bool fading_ = false;
  CHVAnimationEventPtr<BubbleView> on_faded_{this, &BubbleView::OnFadedOut};
};
