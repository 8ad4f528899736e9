#include "uikit/tips/bubble_view.h"

#include "uikit/element/standard_wnd_impl.h"
#include "uikit/view/topmost_windows.h"
#include "util/log.h"

namespace {

constexpr int kOpaque = 255;

}  // namespace

bool BubbleView::CanShowAt(IHVFrame* anchor) {
  IHVWin* const window = anchor ? anchor->GetWindow() : nullptr;
  return window && window->GetHwnd() && window->GetWindowState() != hv::WindowState::kMinimized;
}

void BubbleView::LoadBubble(std::wstring_view skin, IHVFrame* host) {
  AdoptFrame(CreateStandardWnd(skin, host));
  window()->SetFixedPosition(true);
  inner_frame_ = Find(L"innerframe");
  fading_ = false;
}

SIZE BubbleView::GetBodySize() const { return hv::SizeOf(inner_frame_->GetScreenRect()); }

void BubbleView::MoveBodyTo(POINT origin) {
  const CDPIScaleIgnoreHelper device_pixels;
  window()->SetPosition(origin - hv::OriginOf(inner_frame_->GetRectInWindow()));
}

void BubbleView::PlaceAt(IHVFrame* anchor) {
  if (anchor) SetPosition(GetPointOf(anchor->GetScreenRect()));
}

void BubbleView::Show(bool topmost) {
  const hv::Ref<IHVWin> tips_wnd = window();
  if (!tips_wnd) {
    ORVANE_LOG(Error) << "tips_wnd_ is nullptr.";
    return;
  }
  StopAnimation();
  tips_wnd->SetNoActivate(!activate_on_show_);
  SetOwnedWindowTopmost(tips_wnd, topmost);
  tips_wnd->Show(SW_SHOWNA);
  BringFrameWindowToTop(tips_wnd, activate_on_show_);
}

void BubbleView::ShowAt(IHVFrame* anchor) {
  if (!CanShowAt(anchor)) return;
  PlaceAt(anchor);
  Show(anchor->GetWindow()->IsTopMost());
}

void BubbleView::Hide() {
  if (!window() || std::exchange(fading_, true)) return;
  Util::HV::LightInLightOut(window(), kOpaque, 0, on_faded_);
}

void BubbleView::HideWithoutAnimation() {
  window()->SetHidden(true);
  StopAnimation();
}

void BubbleView::StopAnimation() {
  if (!std::exchange(fading_, false)) return;
  Util::HV::StopLightInLightOut(window());
  window()->SetOpacity(kOpaque);
}
