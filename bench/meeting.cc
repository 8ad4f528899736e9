/*
 * Measures whole meetings: the delay from a click to its handler, the memory of a large meeting
 * with its panels open, and what a thousand meetings leave behind. The figures share Join and
 * Leave, which act on the main thread and then wait on the measuring thread for windows to appear
 * or go, so that one meeting is over before the next begins. Roster and chat live in the demo's
 * World and are touched only inside OnMainThread.
 */
#include "demo/meeting/meeting.h"

#include <atomic>
#include <optional>
#include <vector>

#include "bench/figures.h"
#include "bench/harness.h"
#include "demo/chat/chat.h"
#include "demo/core/world.h"
#include "pages/controller_manager.h"
#include "tests/support/process_counts.h"
#include "uikit/element/event_listener_helper.h"

namespace bench {
namespace {

using demo::Meeting;
using demo::MeetingDirectory;
using demo::World;
using test::ProcessCounts;

enum class Cameras { kOn, kOff };

// With the cameras of the first page on, or with every camera off.
void Join(const char* code, int tiles_per_page, Cameras cameras = Cameras::kOn) {
  OnMainThread([&] {
    Meeting& meeting = World::Get<Meeting>();
    const bool on = cameras == Cameras::kOn;
    meeting.Join({.code = code, .camera_on = on});
    // With cameras on, the loop stops after the first page: with 25 tiles it switches members 0 to
    // 24 on and leaves the rest as they are. With cameras off it runs through the whole roster.
    for (int i = 0; i < std::ssize(meeting.roster.members()); ++i) {
      if (on && i >= tiles_per_page) break;
      meeting.roster.SetCamera(std::string(meeting.roster.members()[i].id), on);
    }
    meeting.layout.Set({.kind = demo::Layout::Kind::kGrid, .tiles_per_page = tiles_per_page});
    CallPage(
        contract::page::kInMeeting, contract::command::kShow,
        meeting.info().ToMeetingItem().Set(contract::param::kFromWhere, contract::page::kJoin));
  });
  WaitUntilShown(L"InMeetingWnd");
}

// As a user would: the member panel and the chat opened with their buttons, a row hovered and a
// message sent.
void UsePanels() {
  ClickUntilShown(L"memberButton", L"MemberViewItem");
  PointAt(L"MemberViewItem");
  ClickUntilShown(L"chatButton", L"ChatInputEdit");
  PointAt(L"ChatInputEdit");
  Click();
  size_t sent = 0;
  // Counted before typing, so that the wait below ends only once the list has grown.
  OnMainThread([&] { sent = World::Get<demo::Chat>().messages().size(); });
  Type(L"Hello");
  Press(VK_RETURN);
  WaitUntil([&] {
    size_t now = 0;
    OnMainThread([&] { now = World::Get<demo::Chat>().messages().size(); });
    return now > sent;
  });
}

void Leave() {
  OnMainThread([] { World::Get<Meeting>().Leave(); });
  WaitUntilShown(L"InMeetingWnd", false);
  // The next Join starts from the home page, so wait for that too and not just for the meeting
  // window to go.
  WaitUntilShown(L"JoinBtnFrame");
}

}  // namespace

void MeasureLatency() {
  constexpr DWORD kUntilVideoPlaysMs = 5000;
  constexpr int kClicks = 100;
  Join(MeetingDirectory::kLargeCode, /*tiles_per_page=*/25);
  Sleep(kUntilVideoPlaysMs);
  PointAt(L"micButton");

  // Written by the click handler and polled by the measuring thread, hence atomic.
  std::atomic<double> handled_at = 0;
  std::optional<uikit::EventListeners> listeners;
  OnMainThread([&] {
    listeners.emplace().Add(FindShown(L"micButton"), hv::event::kClick, hv::event::kClick,
                            [&](int, IHVFrame*, IZRData*) { handled_at = NowMs(); });
  });

  std::vector<double> delays;
  for (int click = 0; click < kClicks; ++click) {
    // The pause runs from 100 to 149 ms: click 7 waits 149, click 8 waits 106.
    Sleep(100 + click * 7 % 50);  // Out of step with the frames.
    const double clicked_at = NowMs();
    Click();
    // A time left by the previous click is earlier than clicked_at, so only the handling of this
    // click ends the wait.
    WaitUntil([&] { return handled_at > clicked_at; });
    delays.push_back(handled_at - clicked_at);
  }
  // The handler refers to locals of this function, so it is removed before they go, and on the
  // thread that added it.
  OnMainThread([&] { listeners.reset(); });
  Leave();
  Report("latency", Percentile(delays, 95));
}

namespace {

void MeasureMeetingMemory(Cameras cameras, const char* figure) {
  constexpr int kMessages = 1'000;
  constexpr DWORD kSettleMs = 5000;  // The video plays, and what it caches has filled.
  Join(MeetingDirectory::kLargeCode, /*tiles_per_page=*/25, cameras);
  OnMainThread([] {
    Meeting& meeting = World::Get<Meeting>();
    demo::Chat& chat = World::Get<demo::Chat>();
    for (int i = 0; i < kMessages; ++i) {
      // The senders are members 1, 2 and 3 in turn; index 0 is passed over.
      chat.Receive(meeting.roster.members()[1 + i % 3].name,
                   "Message " + std::to_string(i) + ": the slides for the review are ready");
    }
  });
  ClickUntilShown(L"memberButton", L"MemberViewItem");
  ClickUntilShown(L"chatButton", L"ChatInputEdit");
  Sleep(kSettleMs);
  AwaitReadingFromOutside(figure);
  Leave();
}

}  // namespace

void MeasureMeetingMemory() { MeasureMeetingMemory(Cameras::kOn, "memory_meeting"); }

void MeasureMeetingMemoryWithoutVideo() {
  MeasureMeetingMemory(Cameras::kOff, "memory_meeting_no_video");
}

void MeasureGrowth() {
  constexpr int kMeetings = 1'000;
  // Caches fill and the system starts its threads in the first minute or so.
  constexpr int kWarmUp = 100;
  // Each count is the median of those after this many meetings in a row.
  constexpr int kReadings = 3;
  std::vector<test::ProcessCounts> warm;
  std::vector<test::ProcessCounts> last;
  for (int meeting = 1; meeting <= kMeetings; ++meeting) {
    Join(MeetingDirectory::kOrdinaryCode, /*tiles_per_page=*/9);
    if (meeting % 2 == 0) UsePanels();
    Leave();
    OnMainThread(test::ForgetLastMeeting);
    // Meetings 98, 99 and 100 give the warm readings, and 998, 999 and 1,000 the last ones.
    if (meeting > kWarmUp - kReadings && meeting <= kWarmUp) {
      OnMainThread([&] { warm.push_back(test::CountProcess()); });
    } else if (meeting > kMeetings - kReadings) {
      OnMainThread([&] { last.push_back(test::CountProcess()); });
    }
  }
  const test::ProcessCounts before = test::MedianOf(warm);
  const test::ProcessCounts after = test::MedianOf(last);
  // Both counts become doubles before the subtraction, so that a count that fell gives a negative
  // growth even if its type is unsigned.
  const auto growth = [&](auto ProcessCounts::* count) {
    return static_cast<double>(after.*count) - static_cast<double>(before.*count);
  };
  Report("growth", growth(&ProcessCounts::heap_bytes) / (1 << 20));
  Report("growth_handles", growth(&ProcessCounts::handles));
  Report("growth_gdi", growth(&ProcessCounts::gdi_objects));
  Report("growth_user", growth(&ProcessCounts::user_objects));
}

}  // namespace bench
