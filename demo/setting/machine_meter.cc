/*
 * Reads processor and memory figures from Windows and turns the running totals of processor time
 * into percentages. MachineMeter::Read takes a sample and hands it to ProcessorMeter, which keeps
 * the sample that began the interval and compares the two through LoadBetween. The load therefore
 * depends on earlier calls, while the memory figures stand alone.
 */
#include "demo/setting/machine_meter.h"

#include <windows.h>

#include <psapi.h>

#include <algorithm>

#include "basalt/timer.h"

namespace demo {
namespace {

constexpr uint64_t kGigabyte = uint64_t{1} << 30;

uint64_t Ticks(const FILETIME& time) {
  // The high half is widened first, as a 32-bit value cannot be shifted by 32.
  return (uint64_t{time.dwHighDateTime} << 32) | time.dwLowDateTime;
}

// A call that fails leaves its times at 0, which LoadBetween takes as a reading that did not go
// forward.
ProcessorTimes ReadProcessorTimes() {
  ProcessorTimes times;
  FILETIME idle{}, kernel{}, user{};
  // The kernel's time includes the idle time.
  if (GetSystemTimes(&idle, &kernel, &user)) {
    times.idle = Ticks(idle);
    times.system = Ticks(kernel) + Ticks(user);
  }
  FILETIME created{}, ended{}, app_kernel{}, app_user{};
  if (GetProcessTimes(GetCurrentProcess(), &created, &ended, &app_kernel, &app_user)) {
    times.app = Ticks(app_kernel) + Ticks(app_user);
  }
  return times;
}

// Rounds to the nearest percent and stops at 100: 2 of 3 gives (200 + 1) / 3 = 67.
int PercentOf(uint64_t part, uint64_t whole) {
  if (whole == 0) return 0;
  return static_cast<int>(std::min<uint64_t>(100, (part * 100 + whole / 2) / whole));
}

}  // namespace

// With 800 ticks passed, 600 idle and 80 of the client, the total is 25 and the client's part 10.
// The total is raised to the client's part where needed, so that subtracting one from the other
// cannot go below 0.
ProcessorLoad LoadBetween(const ProcessorTimes& before, const ProcessorTimes& after) {
  if (after.system <= before.system) return {};
  const uint64_t passed = after.system - before.system;
  const uint64_t idle = after.idle > before.idle ? after.idle - before.idle : 0;
  const uint64_t busy = passed > idle ? passed - idle : 0;
  const uint64_t app = after.app > before.app ? after.app - before.app : 0;
  const ProcessorLoad load{.total = PercentOf(busy, passed), .app = PercentOf(app, passed)};
  return {.total = std::max(load.total, load.app), .app = load.app};
}

std::string GigabytesText(uint64_t bytes) {
  return std::to_string(std::max<uint64_t>(1, (bytes + kGigabyte / 2) / kGigabyte)) + " GB";
}

std::optional<ProcessorLoad> ProcessorMeter::Take(const ProcessorSample& sample) {
  const bool begun = begun_ && sample.at_ms >= begun_->at_ms;
  // The test of begun comes first: it keeps the unsigned subtraction from wrapping when the clock
  // went back. Readings at 1000, 1300, 2000 and 9000 ms give none, none, the load since 1000, and
  // none again.
  if (!begun || sample.at_ms - begun_->at_ms > kLongestIntervalMs) {
    begun_ = sample;
    load_.reset();
  } else if (sample.at_ms - begun_->at_ms >= kShortestIntervalMs) {
    load_ = LoadBetween(begun_->times, sample.times);
    begun_ = sample;
  }
  return load_;
}

MachineFigures MachineMeter::Read() {
  MachineFigures figures;
  SYSTEM_INFO system{};
  GetSystemInfo(&system);
  figures.processors = std::max<int>(1, static_cast<int>(system.dwNumberOfProcessors));
  MEMORYSTATUSEX memory{.dwLength = sizeof(MEMORYSTATUSEX)};
  if (GlobalMemoryStatusEx(&memory)) {
    figures.memory_bytes = memory.ullTotalPhys;
    figures.memory_load_percent = static_cast<int>(memory.dwMemoryLoad);
  }
  PROCESS_MEMORY_COUNTERS counters{.cb = sizeof(PROCESS_MEMORY_COUNTERS)};
  if (GetProcessMemoryInfo(GetCurrentProcess(), &counters, sizeof(counters))) {
    figures.app_memory_bytes = counters.WorkingSetSize;
  }
  figures.processor_load =
      processors_.Take({.times = ReadProcessorTimes(),
                        .at_ms = static_cast<uint64_t>(std::max<int64_t>(0, basalt::NowMs()))});
  return figures;
}

}  // namespace demo
