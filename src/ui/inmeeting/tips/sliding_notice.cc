#include "ui/inmeeting/tips/sliding_notice.h"

#include <algorithm>
#include <utility>
#include <vector>

#include "hv/animation.h"
#include "ui/inmeeting/floating/floating_geometry.h"
#include "uikit/helper/monitors.h"
#include "uikit/view/topmost_windows.h"

namespace {

constexpr SIZE kPopupSize = {290, 90};
constexpr SIZE kCardSize = {270, 90};
// Between the notice and what it keeps clear of, in logical pixels.
constexpr int kClearGap = 8;

// `offset` is in logical pixels. Each scaled length is cut to whole pixels before it is added, so
// that one leftwards and one rightwards come to the same length.
POINT Moved(POINT point, POINT offset, float scale) {
  const auto move = [scale](LONG from, LONG by) {
    return from + static_cast<LONG>(static_cast<float>(by) * scale);
  };
  return {move(point.x, offset.x), move(point.y, offset.y)};
}

RECT NoticeRect(POINT corner, POINT offset, float scale) {
  const POINT origin = Moved(corner, offset, scale);
  const POINT end = Moved(origin, {kPopupSize.cx, kPopupSize.cy}, scale);
  return {origin.x, origin.y, end.x, end.y};
}

bool CoversAny(const RECT& rect, std::span<const RECT> windows) {
  return std::ranges::any_of(windows, [&rect](const RECT& window) {
    RECT overlap;
    return IntersectRect(&overlap, &rect, &window) != FALSE;
  });
}

// The windows with a title bar that share the pop-up's owner, as a dialog opened over the meeting
// does; not the see-through ones that the meeting lays over itself.
std::vector<RECT> TitledWindowsBeside(HWND popup) {
  std::vector<RECT> windows;
  const HWND owner = GetWindow(popup, GW_OWNER);
  if (!owner) return windows;
  for (HWND window = GetTopWindow(nullptr); window; window = GetWindow(window, GW_HWNDNEXT)) {
    if (window == popup || GetWindow(window, GW_OWNER) != owner) continue;
    if (!IsWindowVisible(window) || (GetWindowLongW(window, GWL_STYLE) & WS_CAPTION) != WS_CAPTION)
      continue;
    RECT rect;
    if (GetWindowRect(window, &rect)) windows.push_back(rect);
  }
  return windows;
}

}  // namespace

RECT ChooseNoticeRect(const RECT& at_anchor, const RECT& on_monitor,
                      std::span<const RECT> windows) {
  return CoversAny(at_anchor, windows) && !CoversAny(on_monitor, windows) ? on_monitor : at_anchor;
}

RECT KeepNoticeClearOf(const RECT& notice, const RECT& area, int gap) {
  RECT overlap;
  if (!IntersectRect(&overlap, &notice, &area)) return notice;
  const LONG down = area.bottom + gap - notice.top;
  return {notice.left, notice.top + down, notice.right, notice.bottom + down};
}

RECT NoticeRectAtAnchor(const RECT& anchor, float scale) {
  constexpr POINT kOffset = {-300, 35};
  return NoticeRect({anchor.right, anchor.top}, kOffset, scale);
}

// The floating window of the meeting stands at the monitor's top right corner meanwhile: the
// notice lies beside it, so that the window does not cover its buttons.
RECT NoticeRectOnMonitor(const RECT& monitor, float scale) {
  constexpr int kGap = 10;
  constexpr POINT kOffset = {-(floating::kWindowWidth + kGap + kPopupSize.cx), 20};
  return NoticeRect({hv::Width(monitor), 0}, kOffset, scale);
}

void SlidingNotice::Attach(hv::Ref<IHVWin> popup, hv::Ref<IHVFrame> card) {
  popup_ = std::move(popup);
  card_ = std::move(card);
}

void SlidingNotice::SetAnchor(IHVFrame* anchor) {
  if (anchor == anchor_.Get()) return;
  anchor_messages_.Clear();
  anchor_ = anchor;
  if (!anchor_) return;
  if (IHVWin* const window = anchor_->GetWindow())
    anchor_messages_.AddListener(window, &SlidingNotice::OnAnchorMessage);
}

void SlidingNotice::OnAnchorMessage(hv::Message& message) {
  using enum hv::MessageId;
  const bool window_moved = message.id == kWindowPosChanged;
  const bool anchor_changed = message.sender == anchor_.Get() &&
                              (message.id == kSizeChanged || message.id == kPositionChanged);
  if (!on_monitor_ && (window_moved || anchor_changed)) UpdatePosition(/*on_monitor=*/false);
}

void SlidingNotice::UpdatePosition(bool on_monitor) {
  on_monitor_ = on_monitor;
  if (!popup_ || (!on_monitor && !anchor_)) return;
  const CDPIScaleIgnoreHelper device_pixels;
  const float scale = hv::dpi::GetDPIScale();
  const RECT monitor_rect =
      KeepNoticeClearOf(NoticeRectOnMonitor(hv::helper::GetMonitorRectWithMargins(nullptr), scale),
                        keep_clear_, static_cast<int>(static_cast<float>(kClearGap) * scale));
  const RECT rect = on_monitor
                        ? monitor_rect
                        : ChooseNoticeRect(NoticeRectAtAnchor(anchor_->GetScreenRect(), scale),
                                           monitor_rect, TitledWindowsBeside(popup_->GetHwnd()));
  // To the right there is room for the shadow already.
  hv::Insets shadow = card_->GetPadding();
  shadow.right = 0;
  popup_->SetRect(hv::Inflate(rect, shadow));
}

void SlidingNotice::KeepClearOf(const RECT& area) {
  if (EqualRect(&area, &keep_clear_)) return;
  keep_clear_ = area;
  if (on_monitor_) UpdatePosition(/*on_monitor=*/true);
}

void SlidingNotice::SlideIn() {
  // A notice that shows already slides in anew where it lies, and one that comes lies beneath the
  // dialogs of its window: either way it would otherwise cover a dialog that the user has opened.
  const bool shown = popup_->IsVisible() && !card_->IsHidden();
  const CDPIScaleIgnoreResetHelper logical_units;
  Util::HV::SlideFrame(card_, CardRect(kPopupSize.cx), CardRect(0), /*listener=*/nullptr);
  card_->SetHidden(false);
  if (shown) return;
  ShowAboveOwner(popup_);
}

void SlidingNotice::TakeOut() {
  Util::HV::StopSlideFrame(card_);
  card_->SetHidden(true);
  popup_->SetHidden(true);
}

RECT SlidingNotice::CardRect(int left) const {
  const hv::Insets shadow = card_->GetPadding();
  return hv::MakeRect({left, 0}, {kCardSize.cx + shadow.Width(), kCardSize.cy + shadow.Height()});
}
