#pragma once

#include "hv/drawing.h"
#include "uikit/element/timer_callback.h"
#include "uikit/view/app_base_view.h"

// Draws attention to an element by flashing its background a few times.
class FlashTipsView : public AppBaseView {
 public:
  // Without a `frame`, the view flashes a frame of its own that fills its host.
  FlashTipsView(hv::Color color, int interval_ms, int max_steps, IHVFrame* frame = nullptr);

  // Does nothing during a run.
  void StartFlash();
  void StopFlash();

 private:
  hv::Ref<IHVFrame> BuildFrame(IHVFrame* host, const Variant& params) override;
  void OnDeactivate() override { EndRun(); }

  void OnStep();
  void EndRun();
  IHVDrawing* GetStepBackground() const { return step_ % 2 == 0 ? on_ : off_; }

  hv::Ref<IHVFrame> frame_;
  CZRTimerCallbackPtr<FlashTipsView> timer_{this, &FlashTipsView::OnStep};
  const ATL::CComPtr<IHVColorDrawing> on_;
  const ATL::CComPtr<IHVColorDrawing> off_ = hv::MakeColorDrawing(0);
  const int interval_ms_;
  const int max_steps_;
  int step_ = 0;
  bool flashing_ = false;
};
