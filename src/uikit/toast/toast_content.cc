/*
 * Shows one line of text in a small window that stays for a set time, then fades and is disposed
 * of. Callers set the flags, then the text, then call Show: the text step reads the large flag and
 * sizes the window that Show places. One timer counts the stay; the other polls the window beneath
 * once the toast has moved over an owner.
 */
#include "uikit/toast/toast_content.h"

#include <algorithm>

#include "contract/alerts.h"
#include "hv/events.h"
#include "uikit/element/standard_wnd_impl.h"
#include "uikit/helper/hv_helper_func.h"
#include "uikit/toast/toast_placement.h"
#include "util/log.h"

namespace {

constexpr int kNormalPoints = 10;
constexpr int kLargePoints = 15;
constexpr int kOpaque = 255;
constexpr int kWatchMs = 100;

}  // namespace

// A normal text 100 wide needs 142, below the minimum, so it gets 205 x 53; one 300 wide gets 342
// x 53. Large adds 15 * 2 - 14 = 16 to both sides, which makes the first 221 x 69.
SIZE ToastSize(int text_width, bool large) {
  constexpr SIZE kSmallest = {205, 53};
  constexpr int kSideRoom = 42;
  const int growth = large ? kLargePoints * 2 - 14 : 0;
  return {std::max<LONG>(text_width + kSideRoom, kSmallest.cx) + growth, kSmallest.cy + growth};
}

hv::Ref<IHVFrame> ToastContent::BuildFrame(IHVFrame* /*host*/, const Variant& /*params*/) {
  AdoptFrame(CreateStandardWnd(L"platformxtml:ToastWnd.xml|ToastContent"));
  window()->SetFixedPosition(true);
  content_ = Find<IHVStatic>(L"Content");
  return root_frame();
}

void ToastContent::OnDeactivate() {
  stay_timer_.Stop();
  watch_timer_.Stop();
  content_.Reset();
}

void ToastContent::SetContent(std::wstring_view text) {
  if (content_ && !text.empty()) {
    content_->SetText(text);
  } else {
    ORVANE_LOG(Error) << "content_ is nullptr or str empty";
  }
  // Runs for an empty text too, so changed flags also reach the text that is kept. The font must
  // be set before the width is read below.
  UpdateFont();
  window()->SetAutoSize(/*width=*/true, /*height=*/false);
  window()->SetSize(ToastSize(content_->GetWidth(), IsLarge()));
}

void ToastContent::Show(IHVWin* parent) {
  if (!window()) {
    ORVANE_LOG(Error) << "toast_wnd_ is nullptr.";
    return;
  }
  // A watch left from an earlier showing could otherwise move the toast off the place chosen now.
  watch_timer_.Stop();
  if (parent && !(flags_ & contract::toast::kNotOverView)) {
    uikit::PlaceToastOver(window(), parent);
    FollowParent(parent);
  } else {
    // A destroy handler bound to an earlier parent then finds no match and leaves the centred
    // toast alone.
    parent_ = nullptr;
    window()->Center();
  }
  window()->Show(SW_SHOWNOACTIVATE);
  // Show may come in the middle of a fade; this ends it and restores full opacity before the stay
  // starts anew.
  StopAnimation();
  stay_timer_.StartOnce(duration_ms_, [this] { StartAnimation(); });
}

void ToastContent::FollowParent(IHVWin* parent) {
  const HWND hwnd = parent->GetHwnd();
  // The same parent twice in a row already has its handler, so no second one is bound.
  if (std::exchange(parent_, hwnd) == hwnd) return;
  On(parent, hv::event::kDestroying, [this, hwnd] {
    if (parent_ == hwnd) MoveOverOwnerOf(hwnd);
  });
}

// A dialog that says "saved" as it closes leaves its toast over the window that it came from.
void ToastContent::MoveOverOwnerOf(HWND closing) {
  // Cleared first, so that a second handler on the same window, as after showing over A, B and A
  // again, does nothing.
  parent_ = nullptr;
  if (!window() || !window()->IsVisible()) return;
  HWND owner = GetWindow(closing, GW_OWNER);
  while (owner && !IsWindowVisible(owner)) owner = GetWindow(owner, GW_OWNER);
  RECT target{};
  if (!owner || !GetWindowRect(owner, &target)) return hv::helper::CenterWindow(window());
  const CDPIScaleIgnoreHelper device_pixels;
  window()->SetPosition(hv::OriginOf(hv::helper::CenterRect(window()->GetSize(), target)));
  beneath_ = owner;
  watch_timer_.StartRepeating(kWatchMs, [this] { WatchWindowBeneath(); });
}

void ToastContent::WatchWindowBeneath() {
  if (!window() || !window()->IsVisible() || !IsWindow(beneath_)) return watch_timer_.Stop();
  if (IsWindowVisible(beneath_)) return;
  // Stopped before the move, because the move may start this same timer for the next owner.
  watch_timer_.Stop();
  MoveOverOwnerOf(beneath_);
}

bool ToastContent::IsForeground() const {
  return window() && window()->GetHwnd() == GetForegroundWindow();
}

bool ToastContent::IsLarge() const { return (flags_ & contract::toast::kLarge) != 0; }

void ToastContent::UpdateFont() {
  const auto font = content_->GetFont();
  font->SetSize(IsLarge() ? kLargePoints : kNormalPoints);
  content_->SetFont(font);
}

// The end of the fade runs Dispose through on_faded_.
void ToastContent::StartAnimation() { Util::HV::LightInLightOut(window(), kOpaque, 0, on_faded_); }

void ToastContent::StopAnimation() {
  Util::HV::StopLightInLightOut(window());
  window()->SetOpacity(kOpaque);
}
