#include "ui/inmeeting/desktop_watch.h"

#include <windows.h>

#include "util/app_system.h"
#include "util/log.h"

namespace {

constexpr int kGdiCheckIntervalMs = 60'000;

void LogGuiResources() {
  const HANDLE process = GetCurrentProcess();
  ORVANE_LOG(Trace) << "gdi leak check gdi_count:" << GetGuiResources(process, GR_GDIOBJECTS)
                    << " user_count:" << GetGuiResources(process, GR_USEROBJECTS);
}

}  // namespace

DesktopWatch::DesktopWatch([[maybe_unused]] const std::function<void(bool)>& on_lock_changed) {
  util::app::DisableScreenSaver();
  gdi_check_timer_.StartRepeating(kGdiCheckIntervalMs, LogGuiResources);
  // WIRE SystemMessageWindow.
}

DesktopWatch::~DesktopWatch() {
  util::app::EnableScreenSaver();
  util::app::EnableDWM();
}
