#pragma once

#include "hv/window.h"

// A card that slides in from the right, inside a see-through pop-up at a top right corner. The
// card's padding is its shadow.
class SlidingNotice {
 public:
  SlidingNotice() = default;
  SlidingNotice(hv::Ref<IHVWin> popup, hv::Ref<IHVFrame> card);

  void SetAnchor(IHVFrame* anchor) { anchor_ = anchor; }
  // At the corner of the primary monitor, or else of the anchor.
  void UpdatePosition(bool on_monitor);
  // Starts afresh each time.
  void SlideIn();
  void TakeOut();

 private:
  RECT CardRect(int left) const;

  hv::Ref<IHVWin> popup_;
  hv::Ref<IHVFrame> card_;
  hv::Ref<IHVFrame> anchor_;
};

// The pop-up without the shadow, in device pixels.
RECT NoticeRectAtAnchor(const RECT& anchor, float scale);
RECT NoticeRectOnMonitor(const RECT& monitor, float scale);
