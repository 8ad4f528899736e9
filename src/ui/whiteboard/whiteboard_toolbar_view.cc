/*
 * Puts the shared row of tools into a window of its own, which each item list resizes and the
 * first one also centres above the whiteboard's lower edge.
 */
#include "ui/whiteboard/whiteboard_toolbar_view.h"

#include "hv/dpi.h"
#include "hv/window.h"

namespace {

constexpr int kBottomGap = 12;

}  // namespace

// A 400 by 60 toolbar in a host from (0, 0) to (1920, 1080) goes to (760, 1008).
POINT WhiteboardToolbarPosition(const RECT& host, SIZE toolbar) {
  return {host.left + (host.right - host.left - toolbar.cx) / 2,
          host.bottom - kBottomGap - toolbar.cy};
}

// The host is the whiteboard's window, which owns this one.
hv::Ref<IHVFrame> WhiteboardToolbarView::BuildFrame(IHVFrame* host, const Variant&) {
  if (window_) return window_;
  window_ = LoadSkin<IHVWin>(L"platformxtml:WhiteboardWnd.xml|whiteboardToolbarWnd", host);
  if (!window_) return nullptr;
  BuildToolbar(window_);
  return window_;
}

void WhiteboardToolbarView::OnActivate() {
  WhiteboardToolbarBaseView::OnActivate();
  OnClick(FindChild<IHVButton>(toolbar_frame(), L"closeButton"),
          [this] { SendItemClick(Item::kClose); });
}

void WhiteboardToolbarView::SetupToolbarItems(const Variant& items) {
  WhiteboardToolbarBaseView::SetupToolbarItems(items);
  if (!window_) return;
  FitWindowToToolbar(window_);
  // Placing needs the fitted size, so it comes last, and once: later item lists resize the window
  // without placing it again.
  if (!std::exchange(placed_, true)) PlaceInHost();
}

void WhiteboardToolbarView::PlaceInHost() {
  const CDPIScaleIgnoreHelper device_pixels;
  const RECT host = parent_frame() ? parent_frame()->GetScreenRect() : RECT{};
  window_->SetPosition(WhiteboardToolbarPosition(host, window_->GetSize()));
}

void WhiteboardToolbarView::ShowToolbar(bool show) {
  if (!window_) return;
  window_->SetHidden(!show);
  if (show) window_->Raise();
}
