#include <string>

#include "basalt/handles.h"
#include "bench/figures.h"
#include "bench/harness.h"
#include "hv/window.h"

namespace bench {
namespace {

constexpr int kStarts = 7;

void Launch(std::wstring program) {
  STARTUPINFOW startup = {.cb = sizeof(startup)};
  PROCESS_INFORMATION started = {};
  CreateProcessW(nullptr, program.data(), nullptr, nullptr, FALSE, DETACHED_PROCESS, nullptr,
                 nullptr, &startup, &started);
  const basalt::UniqueHandle process(started.hProcess);
  const basalt::UniqueHandle thread(started.hThread);
}

COLORREF ColorOnScreen(HWND window, POINT point) {
  ClientToScreen(window, &point);
  return GetPixel(basalt::WindowDC(nullptr).Get(), point.x, point.y);
}

// The visible window of that class which shows the landmark, or null.
HWND FindPainted(const wchar_t* window_class, const Landmark& landmark) {
  for (HWND window = nullptr; (window = FindWindowExW(nullptr, window, window_class, nullptr));) {
    if (IsWindowVisible(window) && ColorOnScreen(window, landmark.in_window) == landmark.color) {
      return window;
    }
  }
  return nullptr;
}

double TimeStart(const wchar_t* program, const wchar_t* window_class, const Landmark& landmark) {
  constexpr DWORD kSettleMs = 700;  // The launcher outlives the client a little.
  if (const HWND running = FindPainted(window_class, landmark)) {
    DWORD id = 0;
    GetWindowThreadProcessId(running, &id);
    TerminateProcess(basalt::UniqueHandle(OpenProcess(PROCESS_TERMINATE, FALSE, id)).Get(), 0);
  }
  Sleep(kSettleMs);
  return TimeMs([&] {
    Launch(program);
    WaitUntil([&] { return FindPainted(window_class, landmark) != nullptr; });
  });
}

}  // namespace

Landmark FindHomeLandmark() {
  constexpr DWORD kSettleMs = 500;
  WaitUntilShown(L"JoinBtnFrame");
  Sleep(kSettleMs);

  Landmark landmark;
  OnMainThread([&] {
    const hv::Ref<IHVFrame> tile = FindShown(L"JoinBtnFrame");
    const RECT rect = tile->GetRectInWindow();
    // In the icon, above its sign.
    landmark.in_window = {hv::CenterOf(rect).x - 12, rect.top + 14};
    landmark.color = ColorOnScreen(tile->GetHwnd(), landmark.in_window);
  });
  return landmark;
}

void MeasureStart(const Landmark& home) {
  const double floor = MedianOf(kStarts, [] {
    return TimeStart(L"bench_floor.exe", L"BenchFloor", {{10, 10}, RGB(0, 0, 0)});
  });
  const double start =
      MedianOf(kStarts, [&] { return TimeStart(L"zazozadov.exe", hv::kWindowClassName, home); });
  Report("start", start, floor);
}

}  // namespace bench
