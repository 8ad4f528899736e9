#pragma once

#include "demo/application/preferences.h"
#include "demo/core/signals.h"

namespace demo {

// Connects the tray icon with the card of tips that opens over it. An object of the world.
class TrayTips {
 public:
  // For the tray's model. `cursor` has "cursor_x" and "cursor_y".
  void PointerEnteredIcon(const framework::Variant& cursor);
  void PointerLeftIcon() { pointer_left_icon.Emit(); }
  // The icon's menu opens: the card goes at once, as a tooltip would.
  void Dismiss() { dismissed.Emit(); }

  // Kept over a restart.
  void SetEnabled(bool enabled);

  Signal<> pointer_left_icon;
  Signal<> dismissed;

 private:
  Preferences& preferences_ = World::Get<Preferences>();
};

}  // namespace demo
