#include "demo/meeting/toolbar_visibility.h"

namespace demo {

ToolbarVisibility::ToolbarVisibility()
    : share_connection_(meeting_.share.changed.Connect([this] { ShowForAWhile(); })),
      window_connection_(meeting_.window.changed.Connect([this] { ShowForAWhile(); })) {}

void ToolbarVisibility::ShowForAWhile() {
  Hold();
  if (MayHide()) timer_.StartOnce(kRestMs, [this] { OnRested(); });
}

void ToolbarVisibility::Hold() {
  timer_.Stop();
  hidden.Set(false);
}

void ToolbarVisibility::Release() {
  if (!*hidden) ShowForAWhile();
}

std::shared_ptr<void> ToolbarVisibility::Pin() { return pins_; }

void ToolbarVisibility::OnRested() {
  if (pins_.use_count() > 1) return ShowForAWhile();
  hidden.Set(true);
}

bool ToolbarVisibility::MayHide() const {
  return meeting_.window->full_screen || meeting_.i_am_sharing();
}

}  // namespace demo
