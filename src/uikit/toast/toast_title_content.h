#pragma once

#include "uikit/element/timer_callback.h"
#include "uikit/view/app_view.h"

// A toast of two lines. It does not fade, and looks at the clock only once a second. Views show it
// through AppView::ShowTitleToast.
class ToastTitleContent : public AppView {
 public:
  void SetDuration(int duration_ms) { duration_ms_ = duration_ms; }
  struct Lines {
    std::wstring_view content;
    std::wstring_view content_ext;
    std::wstring_view path{};  // Its own line, if any.
  };
  // Over `parent`, which may be null.
  void Show(const Lines& lines, IHVWin* parent);

 private:
  hv::Ref<IHVFrame> BuildFrame(IHVFrame* host, const Variant& params) override;
  void OnDeactivate() override;

  void OnTimer();

  int duration_ms_ = 2000;
  int64_t shown_at_ms_ = 0;
  CZRTimerCallbackPtr<ToastTitleContent> close_check_{this, &ToastTitleContent::OnTimer};
};
