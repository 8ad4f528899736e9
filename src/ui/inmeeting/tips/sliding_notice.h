#pragma once

#include <span>

#include "hv/window.h"
#include "uikit/element/message_listener_helper.h"

// A card that slides in from the right, inside a see-through pop-up at a top right corner. The
// card's padding is its shadow.
class SlidingNotice {
 public:
  SlidingNotice() = default;
  SlidingNotice(const SlidingNotice&) = delete;
  SlidingNotice& operator=(const SlidingNotice&) = delete;

  void Attach(hv::Ref<IHVWin> popup, hv::Ref<IHVFrame> card);
  // The area whose top right corner holds the notice, such as the meeting area beside the dock.
  // The notice follows it as it is sized and as its window moves.
  void SetAnchor(IHVFrame* anchor);
  // At the corner of the primary monitor, or else of the anchor: there unless it would cover a
  // window that the user has opened over the meeting and the monitor's corner would not.
  void UpdatePosition(bool on_monitor);
  // On the monitor, the notice lies below `area`, in device pixels, where it would cover it, as it
  // would the share's bar; an empty area frees it.
  void KeepClearOf(const RECT& area);
  // Starts afresh each time.
  void SlideIn();
  void TakeOut();

 private:
  RECT CardRect(int left) const;
  void OnAnchorMessage(hv::Message& message);

  hv::Ref<IHVWin> popup_;
  hv::Ref<IHVFrame> card_;
  hv::Ref<IHVFrame> anchor_;
  bool on_monitor_ = false;
  RECT keep_clear_{};
  CHVMessageListenerHelper<SlidingNotice> anchor_messages_{this};
};

// The pop-up without the shadow, in device pixels.
RECT NoticeRectAtAnchor(const RECT& anchor, float scale);
RECT NoticeRectOnMonitor(const RECT& monitor, float scale);
// `notice` where it does not meet `area`, and otherwise moved down to lie `gap` below it.
RECT KeepNoticeClearOf(const RECT& notice, const RECT& area, int gap);
// The anchor's place, unless it covers one of `windows` and the monitor's does not.
RECT ChooseNoticeRect(const RECT& at_anchor, const RECT& on_monitor, std::span<const RECT> windows);
