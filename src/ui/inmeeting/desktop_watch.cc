/*
 * Turns session and lid events into one callback with a locked flag, beside a repeating log of
 * handle counts. The constructor registers a handler for each entry of kLockEvents with the
 * object's address as token, and the destructor removes them by the same table and token, so an
 * event added to the table is covered at both ends.
 */
#include "ui/inmeeting/desktop_watch.h"

#include <windows.h>

#include "uikit/system/system_message_window.h"
#include "util/app_system.h"
#include "util/log.h"

namespace {

constexpr int kGdiCheckIntervalMs = 60'000;

constexpr struct {
  SystemEventType type;
  bool locked;
} kLockEvents[] = {{kSystemEventSessionLock, true},
                   {kSystemEventSessionUnlock, false},
                   {kSystemEventLidSwitchOff, true},
                   {kSystemEventLidSwitchOn, false}};

void LogGuiResources() {
  const HANDLE process = GetCurrentProcess();
  ORVANE_LOG(Trace) << "gdi leak check gdi_count:" << GetGuiResources(process, GR_GDIOBJECTS)
                    << " user_count:" << GetGuiResources(process, GR_USEROBJECTS);
}

}  // namespace

DesktopWatch::DesktopWatch(const std::function<void(bool)>& on_lock_changed) {
  util::app::DisableScreenSaver();
  gdi_check_timer_.StartRepeating(kGdiCheckIntervalMs, LogGuiResources);
  for (const auto& [type, locked] : kLockEvents) {
    // Each handler holds its own copy of the callback, but whatever that callback refers to must
    // outlive this object.
    SystemMessageWindow::GetInstance()->RegisterMessageHandler(
        type, token(), [on_lock_changed, locked](int, int) { on_lock_changed(locked); });
  }
}

DesktopWatch::~DesktopWatch() {
  for (const auto& event : kLockEvents) {
    SystemMessageWindow::GetInstance()->UnregisterMessageHandler(event.type, token());
  }
  util::app::EnableScreenSaver();
  util::app::EnableDWM();
}
