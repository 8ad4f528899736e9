/*
 * Shows a toast of two text lines and an optional path, and disposes of it when a periodic check
 * finds its time used up.
 */
#include "uikit/toast/toast_title_content.h"

#include "uikit/element/standard_wnd_impl.h"
#include "uikit/toast/toast_placement.h"
#include "util/log.h"

namespace {

constexpr int kCloseCheckMs = 1000;

}  // namespace

hv::Ref<IHVFrame> ToastTitleContent::BuildFrame(IHVFrame* /*host*/, const Variant& /*params*/) {
  AdoptFrame(CreateStandardWnd(L"platformxtml:ToastWnd.xml|ToastContentExt"));
  window()->SetFixedPosition(true);
  return root_frame();
}

void ToastTitleContent::OnDeactivate() { close_check_.EraseAll(); }

void ToastTitleContent::Show(const Lines& lines, IHVWin* parent) {
  if (!window()) {
    ORVANE_LOG(Error) << "toast_wnd_ is nullptr.";
    return;
  }
  Find<IHVStatic>(L"Content")->SetText(lines.content);
  Find<IHVStatic>(L"ContentExt")->SetText(lines.content_ext);
  const auto path = Find<IHVStatic>(L"Path");
  path->SetText(lines.path);
  path->SetHidden(lines.path.empty());
  // Showing the toast again moves its start, so the full duration counts from the latest call.
  shown_at_ms_ = basalt::NowMs();
  close_check_.SetInterval(kCloseCheckMs);

  // As the toast of one line: where it covers no control of the window beneath.
  if (parent) {
    uikit::PlaceToastOver(window(), parent);
  } else {
    window()->Center();
  }
  window()->Show(SW_SHOWNOACTIVATE);
}

void ToastTitleContent::OnTimer() {
  // The duration is a lower bound, as the clock is read only on a tick. With 2000 ms, a tick at
  // exactly 2000 is not yet past the end, and the toast goes at the next, near 3000.
  if (basalt::NowMs() > shown_at_ms_ + duration_ms_) Dispose();
}
