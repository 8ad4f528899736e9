#include "bench/figures.h"
#include "bench/harness.h"
#include "contract/pages.h"
#include "demo/core/model.h"
#include "demo/core/world.h"
#include "demo/history/past_meetings.h"
#include "pages/controller_manager.h"
#include "uikit/control/ov_list_view.h"

namespace bench {
namespace {

// Pages that the window has loaded before the step is measured, as after some scrolling.
constexpr int kPagesLoaded = 6;

// A step of the history window's list, with `count` past meetings in the history.
double TimeHistoryScrollStep(int count) {
  constexpr int kStep = 40;
  hv::Ref<IOVListView> list;
  OnMainThread([&] {
    demo::World::Get<demo::PastMeetings>().Generate(count, std::time(nullptr));
    CallPage(contract::page::kMeetingHistory, contract::command::kShow);
  });
  WaitUntilShown(L"MeetingHistoryListView");
  for (int page = 1; page < kPagesLoaded; ++page) {
    OnMainThread([&] {
      list = FindChildListView(FindShown(L"MeetingHistoryWnd"), L"MeetingHistoryListView");
      list->SetScrollPos(POINT{0, 1 << 30});
    });
    Sleep(demo::kServerDelayMs + 200);
  }
  double time = 0;
  OnMainThread([&] {
    list = FindChildListView(FindShown(L"MeetingHistoryWnd"), L"MeetingHistoryListView");
    list->SetScrollPos(POINT{});
    UpdateWindow(FindShown(L"MeetingHistoryWnd")->GetHwnd());
    time = MedianOf(60, [&] {
      return TimeMs([&] {
        list->SetScrollPos(list->GetScrollPos() + POINT{0, kStep});
        UpdateWindow(FindShown(L"MeetingHistoryWnd")->GetHwnd());
      });
    });
    CallPage(contract::page::kMeetingHistory, contract::command::kClose);
  });
  WaitUntilShown(L"MeetingHistoryWnd", /*shown=*/false);
  return time;
}

}  // namespace

void MeasureHistory() {
  const double floor = TimeHistoryScrollStep(100);
  Report("history", TimeHistoryScrollStep(10'000), floor);
}

}  // namespace bench
