#include "bench/figures.h"
#include "bench/harness.h"
#include "contract/pages.h"
#include "pages/controller_manager.h"

namespace bench {

void MeasureScheduleOpen() {
  constexpr DWORD kSettleMs = 100;
  RECT rect = {};
  ReportInTurn(
      "schedule_open", 15,
      [&] {
        PointAt(L"ScheduleBtn");
        Sleep(kSettleMs);
        const double opening = TimeMs([] {
          Click();
          WaitUntilShown(L"ScheduleView");
        });
        OnMainThread([&] {
          rect = FindShown(L"scheduleWnd")->GetScreenRect();
          CallPage(contract::page::kSchedule, contract::command::kClose);
        });
        WaitUntilShown(L"scheduleWnd", false);
        return opening;
      },
      [&] { return TimeEmptyWindow(rect); });
}

}  // namespace bench
