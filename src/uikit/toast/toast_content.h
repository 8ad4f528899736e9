#pragma once

#include "basalt/timer.h"
#include "uikit/element/hv_callbacks.h"
#include "uikit/view/app_view.h"

// One line of text that stays for a moment and fades. The object outlives its window, and keeps its
// duration for the next time. Views show it through AppView::ShowToastText.
class ToastContent : public AppView {
 public:
  void SetDuration(int duration_ms) { duration_ms_ = duration_ms; }
  // The flags of contract::toast. They take effect with the next text.
  void SetFlags(uint32_t flags) { flags_ = flags; }
  // An empty text keeps the last one.
  void SetContent(std::wstring_view text);

  // Over `parent`, which may be null. A toast that is on the screen starts its time again.
  void Show(IHVWin* parent);
  bool IsForeground() const;

 private:
  hv::Ref<IHVFrame> BuildFrame(IHVFrame* host, const Variant& params) override;
  void OnDeactivate() override;

  // A toast over a window that closes moves over the window that the user is left with, and on
  // again if that one hides in its turn, as a card does when the activation goes past it.
  void FollowParent(IHVWin* parent);
  void MoveOverOwnerOf(HWND closing);
  void WatchWindowBeneath();

  bool IsLarge() const;
  void UpdateFont();
  void StartAnimation();
  void StopAnimation();

  int duration_ms_ = 1500;
  uint32_t flags_ = 0;
  hv::Ref<IHVStatic> content_;
  HWND parent_ = nullptr;   // The window that the toast was shown over last.
  HWND beneath_ = nullptr;  // The owner that it moved over since.
  basalt::Timer stay_timer_;
  basalt::Timer watch_timer_;
  CHVAnimationEventPtr<ToastContent> on_faded_{this, &ToastContent::Dispose};
};

// The window for a text of that width, in logical pixels.
SIZE ToastSize(int text_width, bool large);
