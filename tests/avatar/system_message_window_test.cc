#include "uikit/system/system_message_window.h"

#include <gmock/gmock.h>

#include "atl/guid.h"
#include "contract/application.h"
#include "contract/pages.h"
#include "support/gui/driver.h"
#include "support/gui/test_window.h"
#include "support/pages/recording_pages.h"
#include "support/runtime/recording_runtime.h"
#include "ui/application/application_view.h"

namespace {

using framework::Variant;
using testing::Contains;
using testing::IsEmpty;

constexpr GUID kLid = ATL::ParseGuid("BA3E0F4D-B817-4094-A2D1-D56379E6A0F3");
constexpr GUID kMonitor = ATL::ParseGuid("02731015-4510-4526-99E6-E5A17EBD1AEA");

struct PowerSetting {
  GUID setting;
  DWORD length;
  DWORD on;
};

class SystemMessages : public testing::Test {
 protected:
  using Heard = std::pair<SystemEventType, int>;

  ~SystemMessages() override { SystemMessageWindow::ReleaseInstance(); }

  void Listen(SystemEventType type, int64_t token = 1) {
    system_->RegisterMessageHandler(type, token,
                                    [=, this](int code, int) { heard_.emplace_back(type, code); });
  }
  std::vector<Heard> Send(UINT message, WPARAM wparam, const void* record = nullptr) {
    SendMessageW(system_->hwnd(), message, wparam, reinterpret_cast<LPARAM>(record));
    return std::exchange(heard_, {});
  }

  test::RecordingAppRuntime runtime_;
  SystemMessageWindow* const system_ = SystemMessageWindow::GetInstance();
  std::vector<Heard> heard_;
};

TEST_F(SystemMessages, SessionAndPowerMessagesBecomeEvents) {
  for (uint32_t type = 1; type <= 5; ++type) Listen(SystemEventType{type});
  const PowerSetting lid_closed = {kLid, 4, 0}, monitor_on = {kMonitor, 4, 1};
  const PowerSetting other = {GUID{}, 4, 1}, too_short = {kLid, 1, 1};
  constexpr int kSetting = PBT_POWERSETTINGCHANGE;

  const struct {
    UINT message;
    int code;
    const PowerSetting* record;
    std::optional<SystemEventType> event;
  } cases[] = {
      {WM_WTSSESSION_CHANGE, WTS_SESSION_LOCK, nullptr, kSystemEventSessionLock},
      {WM_WTSSESSION_CHANGE, WTS_SESSION_UNLOCK, nullptr, kSystemEventSessionUnlock},
      {WM_WTSSESSION_CHANGE, WTS_SESSION_LOGON, nullptr, {}},
      {WM_POWERBROADCAST, PBT_APMSUSPEND, nullptr, kSystemEventLidSwitchOff},
      {WM_POWERBROADCAST, PBT_APMRESUMEAUTOMATIC, nullptr, kSystemEventAPMResumeAutomatic},
      {WM_POWERBROADCAST, kSetting, &lid_closed, kSystemEventLidSwitchOff},
      {WM_POWERBROADCAST, kSetting, &monitor_on, kSystemEventLidSwitchOn},
      {WM_POWERBROADCAST, kSetting, &other, {}},
      {WM_POWERBROADCAST, kSetting, &too_short, {}},
      {WM_POWERBROADCAST, kSetting, nullptr, {}},
      {WM_HOTKEY, kSystemEventSessionLock, nullptr, {}},
  };
  for (const auto& c : cases) {
    const auto expected = c.event ? std::vector<Heard>{{*c.event, c.code}} : std::vector<Heard>{};
    EXPECT_EQ(Send(c.message, c.code, c.record), expected) << &c - cases;
  }
}

TEST_F(SystemMessages, HandlersMayComeAndGoDuringAnEvent) {
  system_->RegisterMessageHandler(kSystemEventSessionLock, 1, [this](int, int) {
    system_->UnregisterMessageHandler(kSystemEventSessionLock, 1);
    system_->UnregisterMessageHandler(kSystemEventSessionLock, 2);
    Listen(kSystemEventSessionLock, 4);
  });
  Listen(kSystemEventSessionLock, 2);
  Listen(kSystemEventSessionLock, 3);
  Listen(kSystemEventSessionLock, 3);
  EXPECT_THAT(runtime_.TakeLog(), Contains("subscriber_token already subscribe this event!"));
  EXPECT_EQ(Send(WM_WTSSESSION_CHANGE, WTS_SESSION_LOCK).size(), 1u);
  EXPECT_EQ(Send(WM_WTSSESSION_CHANGE, WTS_SESSION_LOCK).size(), 2u);
}

TEST_F(SystemMessages, AHandlerMayReleaseTheWindow) {
  const HWND window = system_->hwnd();
  system_->RegisterMessageHandler(kSystemEventSessionLock, 1,
                                  [](int, int) { SystemMessageWindow::ReleaseInstance(); });
  Listen(kSystemEventSessionLock, 2);
  EXPECT_THAT(Send(WM_WTSSESSION_CHANGE, WTS_SESSION_LOCK), IsEmpty());
  EXPECT_FALSE(IsWindow(window));
}

TEST_F(SystemMessages, HotKeysOpenTheDebugPageOfAFocusedPreRelease) {
  using contract::application::Property;
  test::RecordingPages pages({contract::page::kDebug});
  const auto view =
      MakeView<ApplicationView>(runtime_.GetViewModel(contract::application::kModelId));
  view->Init({}, nullptr);
  const auto model = runtime_.Model(contract::application::kModelId);
  const test::TestWindow window(R"(<window size="200 100"/>)");
  test::Driver user;
  user.WaitUntil([] { return GetFocus() != nullptr; });

  model->Publish(Property::kBuildKind, Variant::Object());
  Send(WM_HOTKEY, kSystemEventHotKeyCtrlAltF1);
  EXPECT_THAT(pages.Take(), IsEmpty());

  model->Publish(Property::kBuildKind, Variant::Object({{"is_pre_release_version", true}}));
  Send(WM_HOTKEY, kSystemEventHotKeyCtrlAltF1);
  Send(WM_HOTKEY, kSystemEventHotKeyCtrlAltF2);
  EXPECT_EQ(pages.Take().size(), 2u);
  EXPECT_TRUE(pages.LastParams(contract::page::kDebug).GetBool("newdebug"));

  SetFocus(nullptr);
  Send(WM_HOTKEY, kSystemEventHotKeyCtrlAltF1);
  EXPECT_THAT(pages.Take(), IsEmpty());
}

}  // namespace
