/*
 * Shows a single greeting in an overlay window and hides that window when the greeting has
 * finished. BuildFrame loads the window and its panel, the greeting property then creates the
 * line, and the fade property starts it. The greeting has to come before the fade duration,
 * because a duration without a line is dropped.
 */
#include "ui/inmeeting/im/solicitude_float_wnd_view.h"

#include "util/log.h"
#include "util/number.h"

using namespace contract::greeting;

namespace {

constexpr int kItemHeight = 30;

constexpr OverVideoPlacement kPlacement = {.anchor = OverVideoPlacement::Anchor::kTopCenter,
                                           .edge_margin = 48};

}  // namespace

SolicitudeWndView::SolicitudeWndView() = default;

SolicitudeWndView::~SolicitudeWndView() = default;

void SolicitudeWndView::SubscribeProperties(Model* model) {
  Subscribe(model, Property::kGreeting, &SolicitudeWndView::OnSolicitudeMsg);
  Subscribe(model, Property::kFadeDuration, &SolicitudeWndView::OnFadeDuration);
}

// The host is the meeting window's video area.
hv::Ref<IHVFrame> SolicitudeWndView::BuildFrame(IHVFrame*, const Variant&) {
  const hv::Ref<IHVWin> window =
      LoadSkin<IHVWin>(L"platformxtml:SolicitudeWnd.xml|SolicitudeWnd", parent_frame());
  panel_ = CreateHVFrameByXtml(L"platformxtml:SolicitudeWnd.xml|SolicitudePanel", window);
  // Without a panel the window is still returned, but it is never attached over the video, and
  // OnSolicitudeMsg ignores greetings.
  if (!panel_) {
    ORVANE_LOG(Failure) << "create the container failed";
    return window;
  }
  over_video_.Attach(window, parent_frame(), kPlacement);
  return window;
}

void SolicitudeWndView::OnFrameDestoryed(IHVFrame*) {
  over_video_.Detach();
  greeting_.reset();
}

void SolicitudeWndView::OnSolicitudeMsg(const Variant& greeting) {
  if (!panel_ || greeting_) return;
  greeting_ = std::make_shared<GreetingLine>();
  // The view owns the line and the line keeps this callback, so a strong pointer here would keep
  // both alive for good.
  const std::weak_ptr<SolicitudeWndView> life =
      std::static_pointer_cast<SolicitudeWndView>(shared_from_this());
  greeting_->Create(panel_, greeting, [life](GreetingLine* item) {
    if (const auto self = life.lock()) self->OnSolicitudeFinished(item);
  });
  const hv::Ref<IHVControl> frame = greeting_->frame();
  if (!frame) return;
  panel_->Show(SW_SHOW);
  frame->SetHeight(kItemHeight);
  over_video_.SetWanted(true);
}

void SolicitudeWndView::OnFadeDuration(const Variant& fade) {
  // A step of the fade every 10 ms at the fastest and every 10 s at the slowest.
  constexpr double kLongestDuration = 1000;
  const double duration = fade.GetDouble(kDuration);
  if (!greeting_) return;
  // A duration of 0 becomes 1 and 5000 becomes 1000; the cast then drops any fraction.
  greeting_->Start(static_cast<int>(util::ClampNumber(duration, 1, kLongestDuration, 1)));
}

void SolicitudeWndView::OnSolicitudeFinished(GreetingLine* item) {
  // Only the frame is removed. The line itself stays in greeting_, as its own callback is still
  // running here.
  if (const hv::Ref<IHVControl> frame = item->frame()) panel_->DelFrame(frame);
  panel_->Show(SW_HIDE);
  over_video_.SetWanted(false);
}
