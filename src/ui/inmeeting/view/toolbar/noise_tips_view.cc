/*
 * Shows one noise state on the badges of both toolbars and in a bubble. The model's property hides
 * or shows both badges together, while a window event decides which of them the next bubble points
 * at.
 */
#include "ui/inmeeting/view/toolbar/noise_tips_view.h"

#include "contract/noise_tips.h"
#include "ui/inmeeting/in_meeting_events.h"

using contract::noise_tips::kBadgeHidden;
using contract::noise_tips::kTipsHidden;
using contract::noise_tips::kTipsText;

hv::Ref<IHVFrame> NoiseTipsView::BuildFrame(IHVFrame*, const Variant&) {
  top_badge_ = FindChildFrame(top_frame_, L"noiseFlagTop");
  // The bottom badge becomes the view's root; the top one is kept apart in top_badge_.
  return FindChildFrame(parent_frame(), L"noiseFlag");
}

bool NoiseTipsView::OnViewEvent(AppBaseView*, ViewEvent event, const Variant&, Variant*) {
  const auto from_window = event.As<in_meeting_event::Badge>();
  if (!from_window) return false;
  // Any other Badge event means the bottom bar. A bubble that is already open is not moved.
  at_top_ = *from_window == in_meeting_event::Badge::kShareModeEntered;
  return true;
}

void NoiseTipsView::SubscribeProperties(Model* model) {
  Subscribe(model, Property::kNoise, &NoiseTipsView::OnNoiseTipsChanged);
}

void NoiseTipsView::OnNoiseTipsChanged(const Variant& noise) {
  if (!noise.IsObject()) return;
  root_frame()->SetHidden(noise.GetBool(kBadgeHidden));
  top_badge_->SetHidden(noise.GetBool(kBadgeHidden));
  // The bubble has its own flag, so a badge can stay visible after its bubble has gone.
  if (noise.GetBool(kTipsHidden)) return HideTipsBubble();
  ShowNoiseTips(noise.GetWStr(kTipsText));
}

void NoiseTipsView::ShowNoiseTips(std::wstring_view text) {
  const auto on_click = [this, life = weak_from_this()] {
    // The click may come after the view is gone; the lock also keeps the view alive while it is
    // handled.
    if (const auto self = life.lock()) OnTipsClicked();
  };
  ShowTipsBubble(
      text, at_top_ ? top_badge_ : root_frame(),
      {.up = at_top_, .only_in_foreground = true, .activate = true, .on_click = on_click});
}

void NoiseTipsView::OnTipsClicked() {
  SendAction(Action::kTipsClicked);
  HideTipsBubble();
}
