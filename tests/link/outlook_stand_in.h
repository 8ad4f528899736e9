#pragma once

#include <windows.h>

#include <string>

#include "link/peer_process.h"
#include "link/peers/outlook_peer.h"
#include "support/gui/driver.h"
#include "util/app_settings.h"

// The tests' own "Outlook.Application", registered and running for as long as this object lives.
// It knows no member `refused`. It ends by its own loop, which gives its class back, so that the
// next one is found.
class OutlookStandIn {
 public:
  explicit OutlookStandIn(const std::wstring& refused = {})
      : process_(refused.empty() ? L"outlook_peer.exe" : L"outlook_peer.exe --refuse=" + refused) {
    util::app::SetRegValueByKey(HKEY_CLASSES_ROOT, L"Outlook.Application\\CLSID", L"",
                                std::string("{") + kOutlookPeerClassId + "}");
    ready_ = test::Driver().WaitUntil([] { return Window() != nullptr; });
  }

  ~OutlookStandIn() {
    PostThreadMessageW(GetWindowThreadProcessId(Window(), nullptr), WM_QUIT, 0, 0);
    process_.WaitForExit(kStopTimeoutMs);
    RegDeleteTreeW(HKEY_CLASSES_ROOT, L"Outlook.Application");
  }

  bool ready() const { return ready_; }

 private:
  static constexpr DWORD kStopTimeoutMs = 10'000;

  static HWND Window() { return FindWindowW(nullptr, kOutlookPeerTitle); }

  PeerProcess process_;
  bool ready_ = false;
};
