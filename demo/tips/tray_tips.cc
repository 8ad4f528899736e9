/*
 * Opens the card of tips when the pointer enters the icon, unless they are switched off; unset
 * counts as on.
 */
#include "demo/tips/tray_tips.h"

#include "contract/pages.h"
#include "demo/core/pages.h"

namespace demo {

void TrayTips::PointerEnteredIcon(const framework::Variant& cursor) {
  if (preferences_.Get(Preferences::kDesktopTips).AsBool(/*fallback=*/true)) {
    PushPage(contract::page::kDesktopTips, cursor);
  }
}

void TrayTips::SetEnabled(bool enabled) { preferences_.Set(Preferences::kDesktopTips, enabled); }

}  // namespace demo
