#pragma once

#include <windows.h>

#include <oleauto.h>

#include <string>

#include "link/peer_process.h"
#include "link/peers/outlook_peer.h"
#include "support/gui/driver.h"
#include "util/app_settings.h"
#include "util/outlook.h"

// The tests' own "Outlook.Application", registered and running for as long as this object lives.
// It knows no member `refused`, and takes `slow_ms` to answer `slow`. It ends by its own loop,
// which gives its class back, so that the next one is found.
class OutlookStandIn {
 public:
  explicit OutlookStandIn(const std::wstring& refused = {}, const std::wstring& slow = {},
                          int slow_ms = 1000)
      : process_(L"outlook_peer.exe --refuse=" + refused + L" --slow=" + slow + L" --slow-ms=" +
                 std::to_wstring(slow_ms)) {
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

  // What it was asked so far, with the calls of this question at the end. The caller has entered
  // an apartment.
  static std::wstring Record() {
    const auto item =
        util::outlook::CreateOutlookInterface()->CreateItem(util::outlook::ItemKind::kAppointment);
    if (!item) return {};
    VARIANT value = {};
    if (!item->GetProperty(L"Record", &value)) return {};
    std::wstring record = value.vt == VT_BSTR ? value.bstrVal : L"";
    VariantClear(&value);
    return record;
  }

 private:
  static constexpr DWORD kStopTimeoutMs = 10'000;

  static HWND Window() { return FindWindowW(nullptr, kOutlookPeerTitle); }

  PeerProcess process_;
  bool ready_ = false;
};
