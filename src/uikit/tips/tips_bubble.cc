#include "uikit/tips/tips_bubble.h"

#include <algorithm>
#include <climits>

#include "uikit/helper/hv_helper_func.h"
#include "uikit/tips/bubble_placement.h"

namespace {

constexpr char kUp[] = "up";
// A tip is not taken away by a change of focus before it could be read.
constexpr int kFocusGraceMs = 2000;

ATL::CComPtr<IHVImageDrawing> LoadPicture(const std::wstring& file) {
  return hv::MakeImageDrawing(MakePlatformResPath(L"res:app\\TipsBubbleWnd\\" + file));
}

}  // namespace

framework::Variant TipsBubble::MakeParams(bool up) { return Variant::Object({{kUp, up}}); }

std::shared_ptr<TipsBubble> TipsBubble::BuildBeside(std::shared_ptr<TipsBubble> bubble,
                                                    const Build& build, IHVFrame* anchor) {
  const auto build_to = [&](TipsBubble& tip, bool up) {
    tip.Init(build.parent, build.host, MakeParams(up));
    tip.SetStyle(build.style);
    tip.SetContent(build.text);
  };
  build_to(*bubble, build.up);
  if (bubble->FitsBeside(anchor)) return bubble;
  auto turned = MakeView<TipsBubble>(nullptr);
  build_to(*turned, !build.up);
  const bool fits = turned->FitsBeside(anchor);
  if (fits || turned->RoomBeside(anchor) > bubble->RoomBeside(anchor)) std::swap(bubble, turned);
  turned->Dispose();
  if (!fits) bubble->ShortenToFitBeside(anchor);
  return bubble;
}

hv::Ref<IHVFrame> TipsBubble::BuildFrame(IHVFrame* host, const Variant& params) {
  arrow_up_ = params.GetBool(kUp);
  LoadBubble(arrow_up_ ? L"platformxtml:TipsBubbleWnd.xml|TipsBubbleUp"
                       : L"platformxtml:TipsBubbleWnd.xml|TipsBubble",
             host);
  return root_frame();
}

void TipsBubble::OnActivate() {
  messages_.AddMessageHandler(window(), hv::MessageId::kFocusChanged, &TipsBubble::OnFocusChanged);
  messages_.AddListener(inner_frame(), &TipsBubble::OnInnerFrameMessage);
  // On the way down, since the element that was clicked may end the message's route.
  messages_.AddPreListener(hv::helper::GetTopFrameWindow(parent_frame()),
                           &TipsBubble::OnHostWindowMessage);
}

void TipsBubble::OnDeactivate() {
  auto_hide_timer_.Stop();
  if (const auto on_close = std::exchange(on_close_, nullptr)) on_close();
}

void TipsBubble::SetContent(std::wstring_view text) { Find<IHVStatic>(L"Content")->SetText(text); }

void TipsBubble::SetStyle(TipsStyle style) {
  const std::wstring look = style == TipsStyle::kGuide ? L"_guide" : L"";
  const std::wstring arrow = arrow_up_ ? L"tips_up_arrow" : L"tips_down_arrow";
  Find(L"TipsBubbleBackGround")->SetBackground(LoadPicture(L"tips_body" + look + L".gft"));
  Find(L"TipsBubbleArrow")->SetBackground(LoadPicture(arrow + look + L".png"));
}

POINT TipsBubble::GetPointOf(const RECT& anchor) const { return ArrowTarget(anchor, arrow_up_); }

int TipsBubble::RoomBeside(IHVFrame* anchor) const {
  const POINT target = GetPointOf(anchor->GetScreenRect());
  return RoomAtArrowTarget(target, arrow_up_, hv::helper::GetMonitorRectFromPoint(target));
}

void TipsBubble::ShortenToFitBeside(IHVFrame* anchor) {
  const int overflow = GetBodySize().cy - RoomBeside(anchor);
  if (overflow <= 0) return;
  const CDPIScaleIgnoreHelper device_pixels;
  const auto content = Find(L"Content");
  const SIZE size = hv::SizeOf(content->GetScreenRect());
  content->SetMaxSize({size.cx, std::max<LONG>(size.cy - overflow, 1)});
}

void TipsBubble::SetPosition(POINT point) {
  const RECT wanted = PlaceAtArrowTarget(GetBodySize(), point, arrow_up_);
  MoveBodyTo(hv::OriginOf(ShiftInto(wanted, hv::helper::GetMonitorRectFromPoint(point))));
}

void TipsBubble::Show(bool topmost) {
  shown_at_ms_ = basalt::NowMs();
  auto_hide_timer_.Stop();
  if (window() && auto_hide_ms_ >= 0) {
    const auto delay_ms = static_cast<int>(std::min<int64_t>(auto_hide_ms_, INT_MAX));
    auto_hide_timer_.StartOnce(delay_ms, [this] { Hide(); });
  }
  BubbleView::Show(topmost);
}

void TipsBubble::OnFocusChanged(hv::Message& message) {
  if (!message.active && basalt::NowMs() - shown_at_ms_ > kFocusGraceMs) Hide();
}

void TipsBubble::OnInnerFrameMessage(hv::Message& message) {
  if (message.id != hv::MessageId::kClick) return;
  if (const auto on_click = on_click_) on_click();
  Hide();
}

void TipsBubble::OnHostWindowMessage(hv::Message& message) {
  if (message.id == hv::MessageId::kClick) Hide();
}
