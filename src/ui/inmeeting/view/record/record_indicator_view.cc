/*
 * Keeps a recording indicator in step with its model: each status sets the icons, the two buttons
 * and the visibility, and a visible one keeps a repeating timer going. The timer's ticks become
 * opacities through record_look, and the derived view draws them in ShowPulse, as it draws the
 * rest in ShowStatus. Hiding or deactivating stops the timer but leaves pulse_tick_, so the pulse
 * goes on from where it was.
 */
#include "ui/inmeeting/view/record/record_indicator_view.h"

using contract::record_status::Action;
using contract::record_status::Key;
using contract::record_status::Property;
using contract::record_status::State;

void RecordIndicatorView::SubscribeProperties(Model* model) {
  Subscribe(model, Property::kStatus, &RecordIndicatorView::OnRecordStateChanged);
}

hv::Ref<IHVFrame> RecordIndicatorView::BuildFrame(IHVFrame* /*host*/, const Variant& /*params*/) {
  return Part(L"recordStateFrame");
}

void RecordIndicatorView::OnActivate() {
  OnClick(Part(L"recordPauseButton"), [this] { SendAction(Action::kPauseOrResume); });
  OnClick(Part(L"recordStopButton"), [this] { SendAction(Action::kStop); });
}

void RecordIndicatorView::OnDeactivate() { pulse_timer_.Stop(); }

void RecordIndicatorView::OnRecordStateChanged(const Variant& status) {
  if (status.IsNull()) return;
  const record_look::Icons icons =
      record_look::IconsFor(status.GetEnum<State>(Key::kState), picture_set_);
  ShowStatus(status, icons);
  if (icons.shown) Part(L"recordIconFrame")->SetHidden(!*icons.shown);

  const auto pause = Part<IHVButton>(L"recordPauseButton");
  pause->SetIcon(icons.pause_button);
  pause->SetToolTip(status.GetWStr(Key::kPauseToolTip));
  pause->SetHidden(status.GetInt32(Key::kPauseShown) == 0);
  Part(L"recordStopButton")->SetHidden(status.GetInt32(Key::kStopShown) == 0);

  const bool hidden = status.GetBool(Key::kHidden);
  root_frame()->SetHidden(hidden);
  if (hidden) return pulse_timer_.Stop();
  pulse_timer_.StartRepeating(record_look::kPulseIntervalMs, [this] { OnPulseTimer(); });
}

void RecordIndicatorView::OnPulseTimer() {
  // The ticks shown run from 1 to 60. The wrap to 0 comes after showing 60, which is as opaque as
  // 0, so the brightest step is not shown twice.
  ShowPulse(record_look::PulseOpacity(++pulse_tick_));
  pulse_tick_ %= record_look::kPulseTicks;
}
