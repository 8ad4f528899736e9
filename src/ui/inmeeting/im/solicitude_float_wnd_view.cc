#include "ui/inmeeting/im/solicitude_float_wnd_view.h"

#include "util/log.h"

using namespace contract::greeting;

namespace {

constexpr int kItemHeight = 30;

// The container over the video: hidden, it costs the tiles under it nothing.
void SetHidden(IHVFrame* container, bool hidden) {
  if (container) container->SetHidden(hidden);
}

}  // namespace

SolicitudeWndView::SolicitudeWndView() = default;

SolicitudeWndView::~SolicitudeWndView() = default;

void SolicitudeWndView::SubscribeProperties(Model* model) {
  Subscribe(model, Property::kGreeting, &SolicitudeWndView::OnSolicitudeMsg);
  Subscribe(model, Property::kFadeDuration, &SolicitudeWndView::OnFadeDuration);
}

hv::Ref<IHVFrame> SolicitudeWndView::BuildFrame(IHVFrame*, const Variant&) {
  const hv::Ref<IHVFrame> panel =
      LoadSkin(L"platformxtml:SolicitudeWnd.xml|SolicitudePanel", parent_frame());
  if (!panel) ORVANE_LOG(Failure) << "create the container failed";
  SetHidden(parent_frame(), true);
  return panel;
}

void SolicitudeWndView::OnSolicitudeMsg(const Variant& greeting) {
  if (!root_frame() || greeting_) return;
  greeting_ = std::make_shared<SolicitudeView>();
  const std::weak_ptr<SolicitudeWndView> life =
      std::static_pointer_cast<SolicitudeWndView>(shared_from_this());
  greeting_->Create(root_frame(), greeting, [life](SolicitudeView* item) {
    if (const auto self = life.lock()) self->OnSolicitudeFinished(item);
  });
  const hv::Ref<IHVControl> frame = greeting_->frame();
  if (!frame) return;
  root_frame()->Show(SW_SHOW);
  SetHidden(parent_frame(), false);
  frame->SetHeight(kItemHeight);
}

void SolicitudeWndView::OnFadeDuration(const Variant& fade) {
  if (greeting_) greeting_->Start(static_cast<int>(fade.GetDouble(kDuration)));
}

void SolicitudeWndView::OnSolicitudeFinished(SolicitudeView* item) {
  if (const hv::Ref<IHVControl> frame = item->frame()) root_frame()->DelFrame(frame);
  root_frame()->Show(SW_HIDE);
  SetHidden(parent_frame(), true);
}
