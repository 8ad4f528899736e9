#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <vector>

#include "atl/window.h"

enum SystemEventType : uint32_t {
  kSystemEventSessionLock = 1,
  kSystemEventLidSwitchOff = 2,  // Also a monitor that turns off, and a suspend.
  kSystemEventSessionUnlock = 3,
  kSystemEventLidSwitchOn = 4,  // Also a monitor that turns on.
  kSystemEventAPMResumeAutomatic = 5,
  // These two only while a window of the client has the focus.
  kSystemEventHotKeyCtrlAltF1 = 5001,
  kSystemEventHotKeyCtrlAltF2 = 5002,
};

// The hidden window that hears what Windows tells only to windows, and passes it on to subscribers.
// Main thread only.
class SystemMessageWindow : public ATL::CWindowImpl {
 public:
  // Gets the message's wParam and lParam; for a hot key, two zeros. It may register and unregister
  // handlers, itself included.
  using Handler = std::function<void(int code, int value)>;

  static SystemMessageWindow* GetInstance();
  static void ReleaseInstance();

  SystemMessageWindow();
  ~SystemMessageWindow() override;

  // A subscriber has one handler for each event, and a second is refused. A view's token is its
  // view_context().
  void RegisterMessageHandler(SystemEventType type, int64_t subscriber_token, Handler handler);
  void UnregisterMessageHandler(SystemEventType type, int64_t subscriber_token);

 private:
  struct HandlerEntry {
    int64_t subscriber_token;
    std::shared_ptr<Handler> handler;
  };

  std::optional<LRESULT> ProcessWindowMessage(UINT message, WPARAM wparam, LPARAM lparam) override;

  void StartNotifications();
  void StopNotifications();

  void OnPowerBroadCast(WPARAM code, LPARAM value);
  void OnPowerSettingChange(LPARAM record);
  void OnSessionChange(WPARAM code, LPARAM session);
  void OnHotKey(WPARAM id);
  void Raise(SystemEventType type, WPARAM code, LPARAM value);

  std::vector<HPOWERNOTIFY> power_notifications_;
  std::map<SystemEventType, std::vector<HandlerEntry>> handlers_;
};
