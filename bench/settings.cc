#include "bench/figures.h"
#include "bench/harness.h"
#include "contract/pages.h"
#include "contract/setting.h"
#include "pages/controller_manager.h"

namespace bench {
namespace {

constexpr DWORD kSettleMs = 100;
constexpr int kSamples = 15;

// On the first tab, whichever was chosen last.
void OpenSettings() {
  OnMainThread([] {
    CallPage(contract::page::kSetting, contract::command::kShow,
             framework::Variant::Object(
                 {{contract::setting::kSelectedTabId, contract::setting::Tab::kMeeting}}));
  });
  WaitUntilShown(L"TabFrameMeeting");
}

void CloseSettings() {
  OnMainThread([] { CallPage(contract::page::kSetting, contract::command::kClose); });
  WaitUntilShown(L"SettingMainWnd", false);
}

}  // namespace

void MeasureSettingsOpen() {
  RECT rect = {};
  ReportInTurn(
      "settings_open", kSamples,
      [&] {
        Sleep(kSettleMs);
        const double opening = TimeMs(OpenSettings);
        OnMainThread([&] { rect = FindShown(L"SettingMainWnd")->GetScreenRect(); });
        CloseSettings();
        return opening;
      },
      [&] { return TimeEmptyWindow(rect); });
}

// Each window makes its tabs when they are first shown, so every sample has a window of its own.
void MeasureSettingsTab() {
  const double time = MedianOf(kSamples, [] {
    OpenSettings();
    PointAt(L"TabButtonAboutUs");
    Sleep(kSettleMs);
    const double switching = TimeMs([] {
      Click();
      WaitUntilShown(L"AboutUsFrame");
    });
    CloseSettings();
    return switching;
  });
  Report("settings_tab", time);
}

}  // namespace bench
