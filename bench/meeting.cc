#include "demo/meeting/meeting.h"

#include <atomic>
#include <optional>

#include "bench/figures.h"
#include "bench/harness.h"
#include "demo/core/world.h"
#include "pages/controller_manager.h"
#include "uikit/element/event_listener_helper.h"

namespace bench {
namespace {

using demo::Meeting;
using demo::MeetingDirectory;
using demo::World;

void Join(const char* code, int tiles_per_page) {
  OnMainThread([&] {
    Meeting& meeting = World::Get<Meeting>();
    meeting.Join({.code = code, .camera_on = true});
    for (int i = 0; i < tiles_per_page && i < std::ssize(meeting.roster.members()); ++i) {
      meeting.roster.SetCamera(std::string(meeting.roster.members()[i].id), true);
    }
    meeting.layout.Set({.kind = demo::Layout::Kind::kGrid, .tiles_per_page = tiles_per_page});
    CallPage(
        contract::page::kInMeeting, contract::command::kShow,
        meeting.info().ToMeetingItem().Set(contract::param::kFromWhere, contract::page::kJoin));
  });
  WaitUntilShown(L"InMeetingWnd");
}

void Leave() {
  OnMainThread([] { World::Get<Meeting>().Leave(); });
  WaitUntilShown(L"InMeetingWnd", false);
  WaitUntilShown(L"JoinBtnFrame");
}

// What is allocated on all the process's heaps.
double HeapMegabytes() {
  HANDLE heaps[64];
  size_t bytes = 0;
  for (HANDLE heap : std::span(heaps, std::min<size_t>(GetProcessHeaps(64, heaps), 64))) {
    HeapLock(heap);
    for (PROCESS_HEAP_ENTRY entry = {}; HeapWalk(heap, &entry);) {
      if (entry.wFlags & PROCESS_HEAP_ENTRY_BUSY) bytes += entry.cbData;
    }
    HeapUnlock(heap);
  }
  return static_cast<double>(bytes) / (1 << 20);
}

}  // namespace

void MeasureLatency() {
  constexpr DWORD kUntilVideoPlaysMs = 5000;
  constexpr int kClicks = 100;
  Join(MeetingDirectory::kLargeCode, /*tiles_per_page=*/25);
  Sleep(kUntilVideoPlaysMs);
  PointAt(L"micButton");

  std::atomic<double> handled_at = 0;
  std::optional<uikit::EventListeners> listeners;
  OnMainThread([&] {
    listeners.emplace().Add(FindShown(L"micButton"), hv::event::kClick, hv::event::kClick,
                            [&](int, IHVFrame*, IZRData*) { handled_at = NowMs(); });
  });

  std::vector<double> delays;
  for (int click = 0; click < kClicks; ++click) {
    Sleep(100 + click * 7 % 50);  // Out of step with the frames.
    const double clicked_at = NowMs();
    Click();
    WaitUntil([&] { return handled_at > clicked_at; });
    delays.push_back(handled_at - clicked_at);
  }
  OnMainThread([&] { listeners.reset(); });
  Leave();
  Report("latency", Percentile(delays, 95));
}

void MeasureGrowth() {
  constexpr DWORD kStayMs = 600;
  double after_fifth = 0;
  for (int meeting = 1; meeting <= 50; ++meeting) {
    Join(MeetingDirectory::kOrdinaryCode, /*tiles_per_page=*/9);
    Sleep(kStayMs);
    Leave();
    if (meeting == 5) OnMainThread([&] { after_fifth = HeapMegabytes(); });
  }
  OnMainThread([&] { Report("growth", HeapMegabytes() - after_fifth); });
}

}  // namespace bench
