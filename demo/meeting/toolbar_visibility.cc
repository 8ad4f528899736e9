/*
 * Hides the toolbars after a rest of kRestMs, but only in full screen or while the user shares. A
 * second timer sets pointer_away after the same rest, whatever the window's state. Hold() stops
 * both timers until Release() or ShowForAWhile() starts them again.
 */
#include "demo/meeting/toolbar_visibility.h"

namespace demo {

ToolbarVisibility::ToolbarVisibility()
    : share_connection_(meeting_.share.changed.Connect([this] { OnMeetingChanged(); })),
      window_connection_(meeting_.window.changed.Connect([this] { OnMeetingChanged(); })) {
  RestartAwayTimer();
}

void ToolbarVisibility::ShowForAWhile() {
  pointer_on_toolbar_ = false;
  RestartAwayTimer();
  OnMeetingChanged();
}

void ToolbarVisibility::Hold() {
  pointer_on_toolbar_ = true;
  timer_.Stop();
  away_timer_.Stop();
  pointer_away.Set(false);
  hidden.Set(false);
}

void ToolbarVisibility::Release() {
  pointer_on_toolbar_ = false;
  RestartAwayTimer();
  if (!*hidden) ShowForAWhile();
}

void ToolbarVisibility::RestartAwayTimer() {
  pointer_away.Set(false);
  away_timer_.StartOnce(kRestMs, [this] { pointer_away.Set(true); });
}

void ToolbarVisibility::OnMeetingChanged() {
  timer_.Stop();
  hidden.Set(false);
  if (!pointer_on_toolbar_ && MayHide()) timer_.StartOnce(kRestMs, [this] { OnRested(); });
}

// The caller's copy is the pin: while one is held the use count exceeds 1, and OnRested() starts
// another rest instead of hiding.
std::shared_ptr<void> ToolbarVisibility::Pin() { return pins_; }

void ToolbarVisibility::OnRested() {
  if (pins_.use_count() > 1) return ShowForAWhile();
  hidden.Set(true);
}

bool ToolbarVisibility::MayHide() const {
  return meeting_.window->full_screen || meeting_.i_am_sharing();
}

}  // namespace demo
