#include "util/thread_pool.h"

#include <stdexcept>

#include "basalt/never_destroyed.h"

namespace {

constexpr wchar_t kWindowClass[] = L"MainThreadClass";
constexpr UINT kDrainMessage = 0xB312;

}  // namespace

ThreadPool* ThreadPool::GetInstance() {
  static basalt::NeverDestroyed<ThreadPool> instance;
  return instance.get();
}

ThreadPool::ThreadPool()
    : window_(kWindowClass, [this](UINT message, WPARAM, LPARAM) { return OnMessage(message); }) {}

void ThreadPool::Drain() {
  while (const std::function<void()> task = Pop()) task();
}

void ThreadPool::Stop() {
  const std::lock_guard lock(queue_mutex_);
  stop_ = true;
}

void ThreadPool::Push(std::function<void()> task) {
  const std::lock_guard lock(queue_mutex_);
  if (stop_) throw std::runtime_error("enqueue on stopped ThreadPool");
  tasks_.push(std::move(task));
  window_.Post(kDrainMessage, 0, reinterpret_cast<LPARAM>(this));
}

std::function<void()> ThreadPool::Pop() {
  const std::lock_guard lock(queue_mutex_);
  if (stop_ || tasks_.empty()) return nullptr;
  std::function<void()> task = std::move(tasks_.front());
  tasks_.pop();
  return task;
}

bool ThreadPool::OnMessage(UINT message) {
  if (message != kDrainMessage) return false;
  Drain();
  return true;
}
