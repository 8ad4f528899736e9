#include "uikit/system/system_message_window.h"

#include <wtsapi32.h>

#include <algorithm>
#include <cstring>

#include "atl/guid.h"
#include "basalt/never_destroyed.h"
#include "util/log.h"

namespace {

constexpr wchar_t kClassName[] = L"OVP_MESSAGE_WINDOW_CLASS";

constexpr GUID kPowerSettings[] = {
    ATL::ParseGuid("BA3E0F4D-B817-4094-A2D1-D56379E6A0F3"),  // GUID_LIDSWITCH_STATE_CHANGE
    ATL::ParseGuid("02731015-4510-4526-99E6-E5A17EBD1AEA"),  // GUID_MONITOR_POWER_ON
};

// The event's number is also the hot key's id.
struct HotKey {
  SystemEventType event;
  UINT key;
};
constexpr HotKey kHotKeys[] = {{kSystemEventHotKeyCtrlAltF1, VK_F1},
                               {kSystemEventHotKeyCtrlAltF2, VK_F2}};

std::unique_ptr<SystemMessageWindow>& Instance() {
  static basalt::NeverDestroyed<std::unique_ptr<SystemMessageWindow>> instance;
  return *instance;
}

}  // namespace

SystemMessageWindow* SystemMessageWindow::GetInstance() {
  if (!Instance()) Instance() = std::make_unique<SystemMessageWindow>();
  return Instance().get();
}

void SystemMessageWindow::ReleaseInstance() { Instance().reset(); }

// Not a message-only window, because those hear no broadcasts.
SystemMessageWindow::SystemMessageWindow() {
  if (Create(kClassName, GetDesktopWindow(), WS_POPUP)) StartNotifications();
}

SystemMessageWindow::~SystemMessageWindow() {
  handlers_.clear();
  DestroyWindow();
}

void SystemMessageWindow::RegisterMessageHandler(SystemEventType type, int64_t subscriber_token,
                                                 Handler handler) {
  std::vector<HandlerEntry>& entries = handlers_[type];
  if (std::ranges::count(entries, subscriber_token, &HandlerEntry::subscriber_token) > 0) {
    ORVANE_LOG(Error) << "subscriber_token already subscribe this event!";
    return;
  }
  if (handler) entries.push_back({subscriber_token, std::make_shared<Handler>(std::move(handler))});
}

void SystemMessageWindow::UnregisterMessageHandler(SystemEventType type, int64_t subscriber_token) {
  std::erase_if(handlers_[type], [subscriber_token](const HandlerEntry& entry) {
    return entry.subscriber_token == subscriber_token;
  });
}

std::optional<LRESULT> SystemMessageWindow::ProcessWindowMessage(UINT message, WPARAM wparam,
                                                                 LPARAM lparam) {
  switch (message) {
    case WM_DESTROY:
      StopNotifications();
      return 0;
    case WM_POWERBROADCAST:
      OnPowerBroadCast(wparam, lparam);
      return 0;
    case WM_WTSSESSION_CHANGE:
      OnSessionChange(wparam, lparam);
      return 0;
    case WM_HOTKEY:
      OnHotKey(wparam);
      return 0;
    default:
      if (message == WM_SETTINGCHANGE || message >= WM_USER) return 0;
      return std::nullopt;
  }
}

// Whatever the system refuses, such as a hot key that another program holds, just never arrives.
void SystemMessageWindow::StartNotifications() {
  for (const GUID& setting : kPowerSettings) {
    const HPOWERNOTIFY notification =
        RegisterPowerSettingNotification(hwnd(), &setting, DEVICE_NOTIFY_WINDOW_HANDLE);
    if (notification) power_notifications_.push_back(notification);
  }
  WTSRegisterSessionNotification(hwnd(), NOTIFY_FOR_THIS_SESSION);
  for (const auto [event, key] : kHotKeys)
    RegisterHotKey(hwnd(), event, MOD_CONTROL | MOD_ALT, key);
}

void SystemMessageWindow::StopNotifications() {
  for (const HotKey& hot_key : kHotKeys) UnregisterHotKey(hwnd(), hot_key.event);
  WTSUnRegisterSessionNotification(hwnd());
  std::ranges::for_each(power_notifications_, &UnregisterPowerSettingNotification);
  power_notifications_.clear();
}

void SystemMessageWindow::OnPowerBroadCast(WPARAM code, LPARAM value) {
  if (code == PBT_POWERSETTINGCHANGE) {
    OnPowerSettingChange(value);
  } else if (code == PBT_APMRESUMEAUTOMATIC) {
    ORVANE_LOG(Trace) << "kSystemEventAPMResumeAutomatic | PBT_APMRESUMEAUTOMATIC";
    Raise(kSystemEventAPMResumeAutomatic, code, value);
  } else if (code == PBT_APMSUSPEND) {
    ORVANE_LOG(Trace) << "kSystemEventLidSwitchOff | PBT_APMSUSPEND";
    Raise(kSystemEventLidSwitchOff, code, value);
  }
}

void SystemMessageWindow::OnPowerSettingChange(LPARAM record) {
  const auto* const setting = reinterpret_cast<const POWERBROADCAST_SETTING*>(record);
  DWORD on = 0;
  if (!setting || setting->DataLength < sizeof(on)) return;
  if (std::ranges::count(kPowerSettings, setting->PowerSetting) == 0) return;

  std::memcpy(&on, setting->Data, sizeof(on));
  ORVANE_LOG(Trace) << (on ? "kSystemEventLidSwitchOn" : "kSystemEventLidSwitchOff");
  Raise(on ? kSystemEventLidSwitchOn : kSystemEventLidSwitchOff, PBT_POWERSETTINGCHANGE, record);
}

void SystemMessageWindow::OnSessionChange(WPARAM code, LPARAM session) {
  if (code == WTS_SESSION_LOCK) Raise(kSystemEventSessionLock, code, session);
  if (code == WTS_SESSION_UNLOCK) Raise(kSystemEventSessionUnlock, code, session);
}

void SystemMessageWindow::OnHotKey(WPARAM id) {
  const auto* const hot_key = std::ranges::find(kHotKeys, id, &HotKey::event);
  if (hot_key != std::end(kHotKeys) && GetFocus()) Raise(hot_key->event, 0, 0);
}

// A handler may release this window, so nothing of it is used once the first has run.
void SystemMessageWindow::Raise(SystemEventType type, WPARAM code, LPARAM value) {
  std::vector<std::weak_ptr<Handler>> snapshot;
  for (const HandlerEntry& entry : handlers_[type]) snapshot.push_back(entry.handler);
  for (const std::weak_ptr<Handler>& weak : snapshot) {
    if (const auto handler = weak.lock())
      (*handler)(static_cast<int>(code), static_cast<int>(value));
  }
}
