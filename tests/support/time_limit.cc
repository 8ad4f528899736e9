/*
 * A background thread polls a shared deadline and, once it has passed, reports the hang and ends
 * the process. Each SetTimeLimit moves the deadline and names the thread whose stack is printed;
 * the first call also starts the watcher and hooks the calling thread's messages. The numbers that
 * threads share are atomic, while the note is a string and needs its mutex.
 */
#include "support/time_limit.h"

#include <windows.h>

#include <algorithm>
#include <array>
#include <atomic>
#include <cstdio>
#include <map>
#include <mutex>
#include <string>
#include <thread>
#include <utility>
#include <vector>

#include "support/crash_report.h"

namespace test {
namespace {

constexpr DWORD kPollMilliseconds = 100;

std::atomic<ULONGLONG> g_deadline;
std::atomic<DWORD> g_watched_thread;
std::mutex g_note_mutex;
std::string g_note;

// The last messages that the watched thread took from its queue, so that a hang tells a thread
// that waits from one that messages which keep coming keep busy.
struct Taken {
  std::atomic<UINT> message;
  std::atomic<HWND> window;
  std::atomic<ULONGLONG> tick;
};
constexpr size_t kRemembered = 1024;
// A ring: the message after the first 1024 goes to slot 0 again.
std::array<Taken, kRemembered> g_taken;
std::atomic<size_t> g_taken_count;

LRESULT CALLBACK OnGetMessage(int code, WPARAM removal, LPARAM message) {
  // A message that is only peeked at stays in the queue and would be counted again when it is
  // taken.
  if (code == HC_ACTION && removal == PM_REMOVE) {
    const MSG& taken = *reinterpret_cast<const MSG*>(message);
    Taken& slot = g_taken[g_taken_count++ % kRemembered];
    slot.message = taken.message;
    slot.window = taken.hwnd;
    slot.tick = GetTickCount64();
  }
  return CallNextHookEx(nullptr, code, removal, message);
}

void PrintRecentMessages() {
  constexpr ULONGLONG kRecent = 1000;
  constexpr size_t kMostCommon = 5;
  const ULONGLONG now = GetTickCount64();
  std::map<std::pair<UINT, HWND>, int> counts;
  int recent = 0;
  for (size_t i = 0; i < std::min(g_taken_count.load(), kRemembered); ++i) {
    // The subtraction is unsigned, so a message taken after `now` was read wraps to a huge age and
    // is skipped too.
    if (now - g_taken[i].tick > kRecent) continue;
    ++recent;
    ++counts[{g_taken[i].message, g_taken[i].window}];
  }
  std::fprintf(stderr, "In its last second the thread took %d messages from its queue%s\n", recent,
               recent > 0 ? ", most often:" : ".");
  // The count stands first in the pair, so that sorting in descending order puts the most frequent
  // first.
  std::vector<std::pair<int, std::pair<UINT, HWND>>> common;
  for (const auto& [key, count] : counts) common.push_back({count, key});
  std::ranges::sort(common, std::greater{});
  common.resize(std::min(common.size(), kMostCommon));
  for (const auto& [count, key] : common) {
    wchar_t window_class[64] = L"none";
    // A message posted to the thread itself has no window and keeps "none".
    if (key.second) GetClassNameW(key.second, window_class, std::size(window_class));
    std::fprintf(stderr, "    %d of 0x%04X to a window of the class %ls\n", count, key.first,
                 window_class);
  }
}

// An attached debugger holds the report back, so that a pause at a breakpoint does not end the
// process.
void Watch() {
  while (GetTickCount64() < g_deadline || IsDebuggerPresent()) Sleep(kPollMilliseconds);
  std::fputs("Hang: the test reached its time limit here.\n", stderr);
  {
    const std::lock_guard lock(g_note_mutex);
    if (!g_note.empty()) std::fprintf(stderr, "It had begun: %s\n", g_note.c_str());
  }
  PrintRecentMessages();
  std::fflush(stderr);
  PrintStackOfThread(OpenThread(THREAD_ALL_ACCESS, FALSE, g_watched_thread));
  EndFailedProcess();
}

}  // namespace

void SetTimeLimit(std::chrono::milliseconds limit) {
  SetHangNote({});
  g_watched_thread = GetCurrentThreadId();
  // Must be set before the watcher starts, which would take a deadline of 0 for a hang at once.
  g_deadline = GetTickCount64() + limit.count();
  static std::once_flag started;
  std::call_once(started, [] {
    SetWindowsHookExW(WH_GETMESSAGE, OnGetMessage, nullptr, GetCurrentThreadId());
    std::thread(Watch).detach();
  });
}

void SetHangNote(std::string note) {
  const std::lock_guard lock(g_note_mutex);
  g_note = std::move(note);
}

}  // namespace test
