#pragma once

#include "contract/noise_tips.h"
#include "uikit/view/view_of.h"

// The noise badge on both toolbars, and the bubble that explains it at the one in use.
class NoiseTipsView : public ViewOf<contract::noise_tips::Contract> {
 public:
  // `top_frame` holds the top toolbar.
  explicit NoiseTipsView(IHVFrame* top_frame) : top_frame_(top_frame) {}

 private:
  hv::Ref<IHVFrame> BuildFrame(IHVFrame* host, const Variant& params) override;
  bool OnViewEvent(AppBaseView* sender, ViewEvent event, const Variant& argument,
                   Variant* reply) override;
  void SubscribeProperties(Model* model) override;

  void OnNoiseTipsChanged(const Variant& noise);
  void ShowNoiseTips(std::wstring_view text);
  void OnTipsClicked();

  hv::Ref<IHVFrame> top_frame_;
  hv::Ref<IHVFrame> top_badge_;
  bool at_top_ = false;
};
