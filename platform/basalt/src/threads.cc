/*
 * Records which message loops and threads are the main and the logic ones, and runs named worker
 * threads for posted tasks. A worker is made by the first post to its name and stays in a map,
 * under one mutex, until it is unregistered.
 */
#include "basalt/threads.h"

#include <atomic>
#include <map>
#include <memory>
#include <mutex>
#include <string>
#include <utility>

#include "basalt/diagnostics.h"
#include "basalt/never_destroyed.h"
#include "basalt/strings.h"
#include "taskloom/thread.h"

namespace Util::Misc {
namespace {

// Nothing here deletes the loops, so they must outlive their use through these pointers.
std::atomic<TaskLoom::MessageLoop*> g_main_loop = nullptr;
std::atomic<TaskLoom::MessageLoop*> g_logic_loop = nullptr;
// Zero until set, which is no running thread's id, so IsMainThread is false until then.
std::atomic<DWORD> g_main_thread_id = 0;
std::atomic<DWORD> g_logic_thread_id = 0;

}  // namespace

void SetMainAndLogicMsgLoop(TaskLoom::MessageLoop* main_loop, TaskLoom::MessageLoop* logic_loop) {
  g_main_loop = main_loop;
  g_logic_loop = logic_loop;
}

void SetMainAndLogicThreadId(DWORD main_thread_id, DWORD logic_thread_id) {
  g_main_thread_id = main_thread_id;
  g_logic_thread_id = logic_thread_id;
}

bool IsInitAsyncMsgLoop() { return g_main_loop && g_logic_loop; }

TaskLoom::MessageLoop* GetLogicThreadLoop() { return g_logic_loop; }

bool IsMainThread() { return GetCurrentThreadId() == g_main_thread_id; }

bool IsLogicThread() { return GetCurrentThreadId() == g_logic_thread_id; }

}  // namespace Util::Misc

namespace Util::ThreadSwitcher {
namespace {

struct Workers {
  std::mutex mutex;
  std::map<std::wstring, TaskLoom::Thread> threads;
};

Workers& State() {
  static basalt::NeverDestroyed<Workers> workers;
  return *workers;
}

}  // namespace

void PostTask(std::wstring_view name, TaskLoom::Task task) {
  // Held until the task is posted, so that the worker cannot be unregistered between being found
  // and being used.
  const std::lock_guard lock(State().mutex);
  // Makes a thread object only for a new name.
  TaskLoom::Thread& thread =
      State().threads.try_emplace(std::wstring(name), basalt::ToUtf8(name)).first->second;
  if (thread.StartWithOptions({})) {
    thread.message_loop()->PostTask(std::move(task));
  } else {
    basalt::Log(basalt::LogLevel::kFailure, "cannot start the thread " + basalt::ToUtf8(name));
  }
}

bool UnregisterSwitcherHandle(std::wstring_view name) {
  std::unique_lock lock(State().mutex);
  // Takes the worker out of the map without destroying it; that happens when this function
  // returns, after the mutex is free.
  const auto worker = State().threads.extract(std::wstring(name));
  lock.unlock();  // The worker's last tasks may post.
  return !worker.empty();
}

}  // namespace Util::ThreadSwitcher
