#include "uikit/render/worker_thread.h"

#include <stdexcept>
#include <utility>

namespace framework {

Thread::Thread() : worker_(&Thread::Run, this) {}

Thread::~Thread() { Stop(); }

std::future<void> Thread::enqueue(std::function<void()> function) {
  std::future<void> result;
  {
    const std::scoped_lock lock(mutex_);
    if (stop_) throw std::runtime_error("enqueue on stopped ThreadPool");
    result = tasks_.emplace_back(std::move(function)).get_future();
  }
  condition_.notify_one();
  return result;
}

void Thread::Stop() {
  {
    const std::scoped_lock lock(mutex_);
    stop_ = true;
  }
  condition_.notify_one();
  if (worker_.joinable()) worker_.join();
}

std::packaged_task<void()> Thread::TakeTask() {
  std::unique_lock lock(mutex_);
  condition_.wait(lock, [this] { return stop_ || !tasks_.empty(); });
  if (tasks_.empty()) return {};
  std::packaged_task<void()> task = std::move(tasks_.front());
  tasks_.pop_front();
  return task;
}

void Thread::Run() {
  for (;;) {
    std::packaged_task<void()> task = TakeTask();
    if (!task.valid()) return;
    task();
  }
}

}  // namespace framework
