#include "ui/inmeeting/im/over_video_window.h"

#include "hv/dpi.h"
#include "uikit/helper/hv_helper_func.h"
#include "uikit/view/topmost_windows.h"

namespace {

int Scaled(int length, float scale) { return static_cast<int>(static_cast<float>(length) * scale); }

}  // namespace

POINT PlaceOverVideo(const RECT& video, SIZE window, const OverVideoPlacement& placement,
                     float scale) {
  const int edge = Scaled(placement.edge_margin, scale);
  if (placement.anchor == OverVideoPlacement::Anchor::kTopCenter) {
    return {video.left + (video.right - video.left - window.cx) / 2, video.top + edge};
  }
  return {video.left + Scaled(placement.side_margin, scale), video.bottom - edge - window.cy};
}

void OverVideoWindow::Attach(IHVWin* window, IHVFrame* video, const OverVideoPlacement& placement) {
  Detach();
  window_ = window;
  video_ = video;
  meeting_ = hv::helper::GetTopFrameWindow(video);
  placement_ = placement;
  if (!window_ || !video_ || !meeting_) return;
  using enum hv::MessageId;
  const auto update = [this] { Update(); };
  // Its place, its size, its state and its band of the z-order.
  for (const hv::MessageId id : {kWindowPosChanged, kWindowState, kVisibilityChanged}) {
    messages_.AddMessageHandler(meeting_, id, update);
  }
  for (const hv::MessageId id : {kSizeChanged, kPositionChanged, kVisibilityChanged}) {
    messages_.AddMessageHandler(video_, id, update);
  }
  // Its content grows and shrinks, and it keeps its corner.
  messages_.AddMessageHandler(window_, kSizeChanged, update);
  Update();
}

void OverVideoWindow::Detach() {
  messages_.Clear();
  keep_in_band_.EraseAll();
  window_ = nullptr;
  video_ = nullptr;
  meeting_ = nullptr;
}

void OverVideoWindow::SetWanted(bool wanted) {
  if (std::exchange(wanted_, wanted) == wanted) return;
  Update();
}

void OverVideoWindow::Update() {
  if (!window_) return;
  if (!wanted_ || !IsVideoOnScreen()) {
    window_->SetHidden(true);
    return;
  }
  {
    const CDPIScaleIgnoreHelper device_pixels;
    window_->SetPosition(PlaceOverVideo(video_->GetScreenRect(), window_->GetSize(), placement_,
                                        hv::dpi::GetDPIScale()));
  }
  if (!window_->IsVisible()) ShowInBand();
  // The meeting window takes its place in the z-order after its listeners have heard of it.
  keep_in_band_.Post();
}

// Among the topmost windows while the meeting window is, as full screen makes it. Otherwise just
// above the meeting window, beneath its other windows: its dialogs cover it, and the windows that
// take the pointer, such as the co-editing tools, keep it. Under Wine the pointer follows a
// window's place only as it comes to the very top: were this above them, the meeting window would
// take their presses once it was pressed and moved.
void OverVideoWindow::ShowInBand() {
  const bool top_most = meeting_->IsTopMost();
  if (window_->IsTopMost() != top_most) window_->SetTopMost(top_most);
  ShowAboveOwner(window_);
}

void OverVideoWindow::KeepInBand() {
  if (window_ && meeting_ && !window_->IsHidden()) ShowInBand();
}

bool OverVideoWindow::IsVideoOnScreen() {
  return meeting_ && meeting_->GetWindowState() != hv::WindowState::kMinimized &&
         !hv::helper::IsFrameHidden(video_);
}
