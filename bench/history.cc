#include <algorithm>
#include <iterator>
#include <vector>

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

// Steps of the history window's list from its top, with `count` past meetings in the history,
// after one that warms up.
std::vector<double> TimeHistoryScrollSteps(int count) {
  constexpr int kStep = 40;
  constexpr int kSteps = 40;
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
  std::vector<double> times;
  OnMainThread([&] {
    list = FindChildListView(FindShown(L"MeetingHistoryWnd"), L"MeetingHistoryListView");
    list->SetScrollPos(POINT{});
    UpdateWindow(FindShown(L"MeetingHistoryWnd")->GetHwnd());
    const auto step = [&] {
      return TimeMs([&] {
        list->SetScrollPos(list->GetScrollPos() + POINT{0, kStep});
        UpdateWindow(FindShown(L"MeetingHistoryWnd")->GetHwnd());
      });
    };
    step();
    for (int i = 0; i < kSteps; ++i) times.push_back(step());
    CallPage(contract::page::kMeetingHistory, contract::command::kClose);
  });
  WaitUntilShown(L"MeetingHistoryWnd", /*shown=*/false);
  return times;
}

}  // namespace

// The two histories take turns, each first as often as second, so that a busy moment of the
// machine or the first window's warming up does not fall on one of them alone.
void MeasureHistory() {
  constexpr int kRounds = 4;
  std::vector<double> small;
  std::vector<double> large;
  for (int round = 0; round < kRounds; ++round) {
    const bool small_first = round % 2 == 0;
    for (const bool is_small : {small_first, !small_first}) {
      std::vector<double>& times = is_small ? small : large;
      std::ranges::copy(TimeHistoryScrollSteps(is_small ? 100 : 10'000), std::back_inserter(times));
    }
  }
  Report("history", Percentile(large, 50), Percentile(small, 50));
}

}  // namespace bench
