#include "ui/inmeeting/im/over_video_window.h"

#include "hv/dpi.h"
#include "uikit/helper/hv_helper_func.h"
#include "uikit/view/topmost_windows.h"

namespace {

int Scaled(int length, float scale) { return static_cast<int>(static_cast<float>(length) * scale); }

// Between the window and a frame that it keeps clear of, in logical pixels.
constexpr int kClearGap = 8;

void CollectShown(IHVFrame* frame, std::wstring_view name, std::vector<RECT>& rects) {
  for (const auto& child : frame->GetChildren()) {
    if (!child->IsVisible()) continue;
    if (child->GetName() == name) {
      rects.push_back(child->GetScreenRect());
    } else {
      CollectShown(child, name, rects);
    }
  }
}

}  // namespace

POINT PlaceOverVideo(const RECT& video, SIZE window, const OverVideoPlacement& placement,
                     float scale, const std::vector<RECT>& keep_clear) {
  const int edge = Scaled(placement.edge_margin, scale);
  if (placement.anchor == OverVideoPlacement::Anchor::kTopCenter) {
    return {video.left + (video.right - video.left - window.cx) / 2, video.top + edge};
  }
  const int left = video.left + Scaled(placement.side_margin, scale);
  const int placed_bottom = video.bottom - edge;
  const int clear_height =
      placement.clear_height > 0 ? Scaled(placement.clear_height, scale) : window.cy;
  const int gap = Scaled(kClearGap, scale);
  int bottom = placed_bottom;
  // Each rise clears one more rectangle, so this ends after as many rounds at most.
  for (bool rose = true; rose;) {
    rose = false;
    const RECT clear = {left, bottom - clear_height, left + window.cx, bottom};
    for (const RECT& rect : keep_clear) {
      RECT overlap = {};
      if (!IntersectRect(&overlap, &clear, &rect)) continue;
      bottom = rect.top - gap;
      rose = true;
    }
    if (bottom - window.cy < video.top) return {left, placed_bottom - window.cy};
  }
  return {left, bottom - window.cy};
}

int LiftClearOf(const RECT& column, int height, const std::vector<RECT>& keep_clear, int gap) {
  int bottom = column.bottom;
  // Each rise clears one more rectangle, so this ends after as many rounds at most.
  for (bool rose = true; rose;) {
    rose = false;
    const RECT clear = {column.left, bottom - height, column.right, bottom};
    for (const RECT& rect : keep_clear) {
      RECT overlap = {};
      if (!IntersectRect(&overlap, &clear, &rect)) continue;
      bottom = rect.top - gap;
      rose = true;
    }
    if (bottom - height < column.top) return 0;
  }
  return column.bottom - bottom;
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
  // What it keeps clear of moves within the video, as tiles come, go and change their layout.
  if (!placement_.clear_of.empty()) {
    messages_.AddListener(video_, [this](hv::Message& message) {
      using enum hv::MessageId;
      if (message.id == kPositionChanged || message.id == kSizeChanged ||
          message.id == kVisibilityChanged)
        place_again_.Post();
    });
  }
  Update();
}

void OverVideoWindow::Detach() {
  messages_.Clear();
  keep_in_band_.EraseAll();
  place_again_.EraseAll();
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
  Place();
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

void OverVideoWindow::Place() {
  const CDPIScaleIgnoreHelper device_pixels;
  window_->SetPosition(PlaceOverVideo(video_->GetScreenRect(), window_->GetSize(), placement_,
                                      hv::dpi::GetDPIScale(), FramesToKeepClearOf()));
}

void OverVideoWindow::PlaceAgain() {
  if (window_ && !window_->IsHidden()) Place();
}

std::vector<RECT> OverVideoWindow::FramesToKeepClearOf() {
  std::vector<RECT> rects;
  if (!placement_.clear_of.empty()) CollectShown(video_, placement_.clear_of, rects);
  return rects;
}

bool OverVideoWindow::IsVideoOnScreen() {
  return meeting_ && meeting_->GetWindowState() != hv::WindowState::kMinimized &&
         !hv::helper::IsFrameHidden(video_);
}
