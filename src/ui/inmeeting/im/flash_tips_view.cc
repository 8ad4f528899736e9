/*
 * Flashes a frame by swapping its background between on_ and off_ on a timer, until max_steps_
 * ticks have drawn or StopFlash cuts the run short.
 */
#include "ui/inmeeting/im/flash_tips_view.h"

FlashTipsView::FlashTipsView(hv::Color color, int interval_ms, int max_steps, IHVFrame* frame)
    : frame_(frame),
      on_(hv::MakeColorDrawing(color)),
      interval_ms_(interval_ms),
      max_steps_(max_steps) {}

hv::Ref<IHVFrame> FlashTipsView::BuildFrame(IHVFrame*, const Variant&) {
  if (!frame_) frame_ = LoadSkin(L"platformxtml:chat_panel.xml|flashTipsFrame", parent_frame());
  frame_->SetBackground(off_);
  return frame_;
}

void FlashTipsView::StartFlash() {
  if (std::exchange(flashing_, true)) return;
  root_frame()->SetBackground(on_);
  timer_.SetInterval(interval_ms_);
}

void FlashTipsView::StopFlash() {
  EndRun();
  root_frame()->SetBackground(off_);
}

// With max_steps_ at 4 the ticks draw on, off, on, off, and the fifth ends the run without
// touching the background.
void FlashTipsView::OnStep() {
  if (step_ >= max_steps_) return EndRun();
  root_frame()->SetBackground(GetStepBackground());
  ++step_;
}

void FlashTipsView::EndRun() {
  flashing_ = false;
  timer_.EraseAll();
  step_ = 0;
}
