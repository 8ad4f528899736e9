/*
 * Gives the benchmarks their clock, their statistics and their way to drive the client from
 * another thread. Work for the client is posted to its main thread by OnMainThread, which blocks
 * the caller until it has run; the waits poll through it, and the pointer helpers build on those
 * waits. Figures go to stdout as lines of text. A wait that runs out of patience ends the whole
 * process, so callers need no error path.
 */
#include "bench/harness.h"

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <future>

#include "basalt/strings.h"
#include "basalt/timer.h"
#include "contract/pages.h"
#include "hv/inspect.h"
#include "pages/controller_manager.h"
#include "uikit/element/element_helpers.h"

namespace bench {

void Report(std::string_view name, double value, double floor) {
  std::printf("%s %f %f\n", std::string(name).c_str(), value, floor);
  // Flushed at once, since TerminateProcess, which ends a failed run, would drop what stdio still
  // buffers.
  std::fflush(stdout);
}

void AwaitReadingFromOutside(std::string_view name) {
  std::printf("? %s\n", std::string(name).c_str());
  std::fflush(stdout);
  char answer[16];
  // Blocks until a line arrives on stdin, whose content does not matter; only end of input or a
  // read error ends the process.
  if (!std::fgets(answer, sizeof(answer), stdin)) {
    std::fprintf(stderr, "Nobody read %.*s from outside.\n", static_cast<int>(name.size()),
                 name.data());
    std::fflush(stderr);
    TerminateProcess(GetCurrentProcess(), 1);
  }
}

double NowMs() {
  const auto now = std::chrono::steady_clock::now().time_since_epoch();
  return std::chrono::duration<double, std::milli>(now).count();
}

double TimeMs(const std::function<void()>& work) {
  const double start = NowMs();
  work();
  return NowMs() - start;
}

double Percentile(std::vector<double> samples, int percent) {
  std::ranges::sort(samples);
  // The index is rounded down and nothing is interpolated: 15 samples at 50 percent give 14 * 50 /
  // 100 = 7, the middle one, and 120 at 95 give 113. The samples must not be empty, or size() - 1
  // wraps around.
  return samples[(samples.size() - 1) * percent / 100];
}

double MedianOf(int count, const std::function<double()>& sample) {
  sample();
  std::vector<double> samples(count);
  std::ranges::generate(samples, sample);
  return Percentile(samples, 50);
}

void ReportInTurn(std::string_view name, int count, const std::function<double()>& item,
                  const std::function<double()>& floor) {
  // Besides warming up, this order lets a floor use what the item leaves behind, such as the
  // rectangle of the window that it opened.
  item();
  floor();
  std::vector<double> items;
  std::vector<double> floors;
  for (int round = 0; round < count; ++round) {
    const bool floor_first = round % 2 == 1;
    if (floor_first) floors.push_back(floor());
    items.push_back(item());
    if (!floor_first) floors.push_back(floor());
  }
  Report(name, Percentile(items, 50), Percentile(floors, 50));
}

namespace {

constexpr std::chrono::milliseconds kPatience{30'000};

[[noreturn]] void GiveUp(std::string_view what) {
  std::fprintf(stderr, "The benchmark waited %lld s in vain for %.*s.\n",
               static_cast<long long>(kPatience.count() / 1000), static_cast<int>(what.size()),
               what.data());
  std::fflush(stderr);
  TerminateProcess(GetCurrentProcess(), 1);
  // TerminateProcess is not declared as never returning, so this keeps the promise of
  // [[noreturn]].
  std::abort();
}

}  // namespace

void WaitUntil(const std::function<bool()>& condition, std::string_view what) {
  // The condition is tested before the clock, so one that already holds returns without sleeping,
  // and one that comes true during the last sleep still counts.
  for (const double start = NowMs(); !condition(); Sleep(1)) {
    if (NowMs() - start > kPatience.count()) GiveUp(what);
  }
}

void OnMainThread(const std::function<void()>& work) {
  std::promise<void> done;
  // The wait below covers the time in the queue and the work itself, so a whole series measured
  // inside one call has to fit into kPatience.
  basalt::Post([&] {
    work();
    done.set_value();
  });
  // Giving up ends the process, so the work never outlives what it refers to.
  if (done.get_future().wait_for(kPatience) != std::future_status::ready) {
    GiveUp("the client's main thread, which answered nothing");
  }
}

void WaitUntilShown(std::wstring_view name, bool shown) {
  WaitUntil(
      [&] {
        bool painted = false;
        OnMainThread([&] {
          const hv::Ref<IHVFrame> frame = FindShown(name);
          // Paints what is pending before the answer counts, so that a timed wait includes the
          // painting and not just the window's appearance.
          if (frame) UpdateWindow(frame->GetHwnd());
          painted = frame != nullptr;
        });
        return painted == shown;
      },
      basalt::ToUtf8(name) + (shown ? " to be shown" : " to go"));
}

void PointAt(std::wstring_view name) {
  WaitUntilShown(name);
  POINT center = {};
  OnMainThread([&] { center = hv::CenterOf(FindShown(name)->GetScreenRect()); });
  SetCursorPos(center.x, center.y);
}

void Click() {
  INPUT inputs[] = {{.type = INPUT_MOUSE, .mi = {.dwFlags = MOUSEEVENTF_LEFTDOWN}},
                    {.type = INPUT_MOUSE, .mi = {.dwFlags = MOUSEEVENTF_LEFTUP}}};
  SendInput(std::size(inputs), inputs, sizeof(INPUT));
}

void ClickUntilShown(std::wstring_view element, std::wstring_view shown) {
  constexpr int kTries = 5;
  constexpr double kPatienceMs = 3'000;
  for (int i = 0; i < kTries; ++i) {
    PointAt(element);
    Click();
    // Each try looks for three seconds before it clicks again. After five tries, some 15 seconds,
    // the wait below takes over and ends the process if nothing shows.
    for (const double start = NowMs(); NowMs() - start < kPatienceMs; Sleep(10)) {
      bool found = false;
      OnMainThread([&] { found = FindShown(shown) != nullptr; });
      if (found) return;
    }
  }
  WaitUntilShown(shown);
}

void Press(WORD virtual_key) {
  INPUT inputs[] = {
      {.type = INPUT_KEYBOARD, .ki = {.wVk = virtual_key}},
      {.type = INPUT_KEYBOARD, .ki = {.wVk = virtual_key, .dwFlags = KEYEVENTF_KEYUP}}};
  SendInput(std::size(inputs), inputs, sizeof(INPUT));
}

void Type(std::wstring_view text) {
  std::vector<INPUT> inputs;
  for (const wchar_t character : text) {
    // Each UTF-16 unit is sent as a press and a release, so "ab" makes four events, and a
    // character outside the basic plane goes as its two surrogates.
    for (const DWORD up : {0, KEYEVENTF_KEYUP}) {
      inputs.push_back(
          {.type = INPUT_KEYBOARD, .ki = {.wScan = character, .dwFlags = KEYEVENTF_UNICODE | up}});
    }
  }
  SendInput(static_cast<UINT>(inputs.size()), inputs.data(), sizeof(INPUT));
}

double TimeEmptyWindow(const RECT& rect) {
  constexpr DWORD kSettleMs = 100;
  Sleep(kSettleMs);
  // Asked for and waited for from this thread, as the figures wait for their windows, so that the
  // way between the threads counts on both sides of the division.
  HWND window = nullptr;
  const double empty = TimeMs([&] {
    OnMainThread([&] {
      // Created without WS_VISIBLE, so that showing it is a step of its own within the measured
      // time.
      window = CreateWindowW(L"STATIC", L"", WS_POPUP, rect.left, rect.top, hv::Width(rect),
                             hv::Height(rect), nullptr, nullptr, nullptr, nullptr);
      ShowWindow(window, SW_SHOW);
    });
    WaitUntil([&] {
      bool painted = false;
      OnMainThread([&] {
        UpdateWindow(window);
        painted = IsWindowVisible(window);
      });
      return painted;
    });
  });
  // Windows lets only the thread that created a window destroy it.
  OnMainThread([&] { DestroyWindow(window); });
  return empty;
}

void ReportOpening(std::string_view name, const Opening& opening) {
  constexpr DWORD kSettleMs = 100;
  RECT rect = {};
  ReportInTurn(
      name, 15,
      [&] {
        // The pointer is in place and the pause is over before the clock starts, so only the click
        // and what follows it are timed.
        PointAt(opening.button);
        Sleep(kSettleMs);
        const double time = TimeMs([&] {
          Click();
          WaitUntilShown(opening.painted);
        });
        OnMainThread([&] {
          rect = FindShown(opening.window)->GetScreenRect();
          CallPage(opening.page, contract::command::kClose);
        });
        // The next round must not find this window still on the screen, or it would stop the clock
        // too early.
        WaitUntilShown(opening.window, false);
        return time;
      },
      [&] { return TimeEmptyWindow(rect); });
}

hv::Ref<IHVFrame> FindShown(std::wstring_view name) {
  for (const auto& window : hv::inspect::GetWindows()) {
    IHVFrame* frame = window->GetName() == name ? window.Get() : window->FindChild(name);
    // A hidden match does not end the search, since a later window may hold a visible element of
    // the same name.
    if (frame && frame->IsVisible()) return frame;
  }
  return nullptr;
}

hv::Ref<IHVFrame> ShowSkin(const std::string& xml, std::optional<int> left) {
  hv::AddSkinSource(L"platformxtml:Bench.xml", "<skin>" + xml + "</skin>");
  const hv::Ref<IHVFrame> window = CreateHVFrameByXtml(L"platformxtml:Bench.xml|root");
  if (left) {
    // Only the position changes: SWP_NOSIZE makes the call ignore the zero width and height.
    SetWindowPos(window->GetHwnd(), nullptr, *left, 0, 0, 0,
                 SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE);
  }
  window->Show(SW_SHOW);
  UpdateWindow(window->GetHwnd());
  return window;
}

}  // namespace bench
