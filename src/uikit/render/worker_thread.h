#pragma once

#include <condition_variable>
#include <deque>
#include <functional>
#include <future>
#include <mutex>
#include <thread>

namespace framework {

// One thread that runs tasks in the order of their arrival. A task must not stop its own thread.
class Thread {
 public:
  Thread();
  Thread(const Thread&) = delete;
  Thread& operator=(const Thread&) = delete;
  ~Thread();

  // Throws std::runtime_error after Stop.
  std::future<void> enqueue(std::function<void()> function);

  // Returns when every task has run.
  void Stop();

 private:
  // Waits for one; an invalid task means that the thread is to end.
  std::packaged_task<void()> TakeTask();
  void Run();

  std::deque<std::packaged_task<void()>> tasks_;
  std::mutex mutex_;
  std::condition_variable condition_;
  bool stop_ = false;
  std::thread worker_;  // Last, because it starts at once.
};

}  // namespace framework
