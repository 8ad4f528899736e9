#include "support/time_limit.h"

#include <windows.h>

#include <atomic>
#include <cstdio>
#include <mutex>
#include <thread>

#include "support/crash_report.h"

namespace test {
namespace {

constexpr DWORD kPollMilliseconds = 100;

std::atomic<ULONGLONG> g_deadline;
std::atomic<DWORD> g_watched_thread;

void Watch() {
  while (GetTickCount64() < g_deadline || IsDebuggerPresent()) Sleep(kPollMilliseconds);
  std::fputs("Hang: the test reached its time limit here.\n", stderr);
  std::fflush(stderr);
  PrintStackOfThread(OpenThread(THREAD_ALL_ACCESS, FALSE, g_watched_thread));
  EndFailedProcess();
}

}  // namespace

void SetTimeLimit(std::chrono::milliseconds limit) {
  g_watched_thread = GetCurrentThreadId();
  g_deadline = GetTickCount64() + limit.count();
  static std::once_flag started;
  std::call_once(started, [] { std::thread(Watch).detach(); });
}

}  // namespace test
