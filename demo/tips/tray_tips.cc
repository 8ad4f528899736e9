#include "demo/tips/tray_tips.h"

#include "contract/pages.h"
#include "demo/core/pages.h"

namespace demo {
namespace {

constexpr char kEnabledPreference[] = "desktop_tips";

}  // namespace

void TrayTips::PointerEnteredIcon(const framework::Variant& cursor) {
  if (preferences_.Get(kEnabledPreference).AsBool(/*fallback=*/true)) {
    PushPage(contract::page::kDesktopTips, cursor);
  }
}

void TrayTips::SetEnabled(bool enabled) { preferences_.Set(kEnabledPreference, enabled); }

}  // namespace demo
